/*
 * Builds the box from a table of six faces, each adding its own four vertices and two triangles,
 * so that no normal or texture coordinate is shared across an edge.
 */
#include "support/Solids.h"

#include "host/render/Mesh.h"

namespace motte::test {

Ref<Mesh> BoxMesh(Vector3 min, Vector3 max) {
  const Vector3 middle = (min + max) * 0.5F;
  const Vector3 half = (max - min) * 0.5F;
  // Each face's normal and two axes across it, with Cross(u, v) = normal.
  struct Face {
    Vector3 normal, u, v;
  };
  constexpr Face kFaces[] = {
      {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},  {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}}, {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}},
      {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}}, {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {0, 1, 0}, {1, 0, 0}},
  };
  std::vector<Vector3> vertices, normals;
  std::vector<Vector2> uvs;
  std::vector<int> triangles;
  for (const Face& face : kFaces) {
    // Taken before the four corners are added, so the indices below refer to this face's own
    // vertices.
    const int first = static_cast<int>(vertices.size());
    for (const Vector2 at : {Vector2{-1, -1}, Vector2{1, -1}, Vector2{1, 1}, Vector2{-1, 1}}) {
      // Multiplying by `half` keeps just the axis a direction points along: with `half` (1, 2, 3),
      // the first face's corner (1, -1) lies at `middle` + (1, 2, -3).
      vertices.push_back(middle + face.normal * half + face.u * half * at.x + face.v * half * at.y);
      normals.push_back(face.normal);
      uvs.push_back({(at.x + 1) / 2, (at.y + 1) / 2});
    }
    // Counter-clockwise seen from outside, turned round.
    triangles.insert(triangles.end(), {first, first + 2, first + 1, first, first + 3, first + 2});
  }
  auto mesh = New<Mesh>();
  mesh->SetVertices(vertices);
  mesh->SetNormals(normals);
  mesh->SetUvs(uvs);
  mesh->SetTriangles(triangles);
  return mesh;
}

}  // namespace motte::test
