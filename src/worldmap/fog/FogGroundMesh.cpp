/*
 * Builds a flat grid once, then moves its vertices up and down every frame. The first frame fills
 * _vertices and uploads the whole mesh; later frames change only the heights in that list and
 * upload it again, so its x and z remain the grid's.
 */
#include "worldmap/fog/FogGroundMesh.h"

#include <cmath>

#include "host/render/MeshHolder.h"
#include "host/scene/SceneObject.h"

namespace motte {
namespace {

/// Red rises over the first two rows.
float RedOfRow(int row) { return row == 0 ? 0 : row == 1 ? 0.5F : 1; }

/// The place of `index` among `count` steps, from 0 to 1; 0 when there are no steps.
float Share(int index, int count) { return count > 0 ? static_cast<float>(index) / static_cast<float>(count) : 0; }

}  // namespace

void FogGroundMesh::OnFirstFrame() {
  _meshHolder = GetComponent<MeshHolder>();
  if (!_meshHolder || !_meshHolder->sharedMesh) return;
  const int rows = std::max(rowCount, 0), cols = std::max(colCount, 0);
  // One more vertex than cells each way: 5 by 5 cells take 36 vertices.
  const int stride = cols + 1;

  _vertices.clear();
  std::vector<Vector2> uvs;
  std::vector<Color> colors;
  for (int row = 0; row <= rows; ++row) {
    for (int col = 0; col < stride; ++col) {
      _vertices.push_back({static_cast<float>(col * cellSize), 0, static_cast<float>(row * cellSize)});
      uvs.push_back({Share(col, cols), Share(row, rows)});
      colors.push_back({RedOfRow(row), 0, 0, 0});
    }
  }
  std::vector<int> triangles;
  for (int row = 0; row < rows; ++row) {
    for (int col = 0; col < cols; ++col) {
      // With 5 columns the stride is 6, so the cell at column 2, row 1 has corners 8, 9, 14 and
      // 15.
      const int corner = col + row * stride;
      triangles.insert(triangles.end(),
                       {corner, corner + stride, corner + 1, corner + stride, corner + stride + 1, corner + 1});
    }
  }

  Mesh& mesh = *_meshHolder->mesh();
  mesh.Clear();
  mesh.SetVertices(_vertices);
  mesh.SetTriangles(triangles);
  mesh.SetUvs(uvs);
  mesh.SetColors(colors);
  meshInitialized = true;
}

void FogGroundMesh::OnFrame() {
  if (!meshInitialized || !_meshHolder || !_meshHolder->sharedMesh) return;
  for (Vector3& vertex : _vertices) {
    const float distance = Distance(Vector2{vertex.x, vertex.z}, currPt);
    // The sine is shifted and halved to run from 0 to waveHeight; subtracting a growing kk sends
    // the rings outwards.
    vertex.y = waveHeight * (std::sin(distance * waveMulti - kk) + 1) / 2;
  }
  _meshHolder->mesh()->SetVertices(_vertices);

  kk += waveStep;
  // Between the two limits the direction stays as it is, so the centre turns only at or past an
  // end.
  if (currPt.x <= 0) {
    apDir = 1;
  } else if (currPt.x > static_cast<float>(cellSize * colCount)) {
    apDir = -1;
  }
  currPt.x += apSpeed * static_cast<float>(apDir);
}

}  // namespace motte
