/*
 * Gathers the quads of the root canvases into one vertex list, cuts it into runs of the same
 * texture and draws each run as a mesh. `Gather` records the runs as index ranges into `_quads`,
 * which `DrawBatch` reads, so the vertices must stay untouched until the last batch is drawn. The
 * meshes are kept and refilled from draw to draw.
 */
#include "host/canvas/CanvasPainter.h"

#include "host/canvas/Canvas.h"
#include "host/render/Drawing.h"
#include "host/scene/Transform.h"

namespace motte::inline host {

CanvasPainter::CanvasPainter() {
  _material = Material::Create("UI/Widget");
  Drawing::overlay().Add([this] { Draw(); });
}

void CanvasPainter::Draw() {
  const std::vector<Handle<Canvas>> roots = Canvas::roots();
  if (roots.empty()) return;
  // Text that is laid out may fill a font's atlas, which then starts anew and voids the glyphs before; once more
  // finds them all in the new one.
  if (!Gather(roots)) Gather(roots);
  for (size_t index = 0; index < _batches.size(); ++index) DrawBatch(index);
  // Batches hold plain texture pointers, which are not kept beyond the draw.
  _batches.clear();
}

bool CanvasPainter::Gather(const std::vector<Handle<Canvas>>& roots) {
  _quads.vertices.clear();
  _batches.clear();
  std::vector<std::pair<Handle<Graphic>, int>> versions;
  for (const Handle<Canvas>& canvas : roots) {
    canvas->Place();
    for (const Canvas::Shown& shown : canvas->Gather()) {
      if (shown.alpha <= 0) continue;
      Graphic& graphic = *shown.graphic;
      // Noted before `Fill`, so that the check at the end sees any atlas renewed since, by this
      // graphic or a later one.
      versions.emplace_back(shown.graphic, graphic.textureVersion());
      const size_t first = _quads.vertices.size();
      const Transform& place = graphic.transform();
      // The root canvas makes a world unit one pixel, so the world scale is pixels per unit; a
      // mirrored graphic has a negative one.
      graphic.Fill(_quads, std::abs(place.worldScale().x));
      const Matrix4& toScreen = place.localToWorld();
      // Only the vertices just added are still in the graphic's own units; starting earlier would
      // transform others twice.
      for (size_t index = first; index < _quads.vertices.size(); ++index) {
        CanvasQuads::Vertex& vertex = _quads.vertices[index];
        const Vector3 point = toScreen.TransformPoint({vertex.position.x, vertex.position.y, 0});
        vertex.position = {point.x, point.y};
        vertex.color.a *= shown.alpha;
      }
      AddToBatches(graphic.mainTexture(), first);
    }
  }
  return std::ranges::all_of(
      versions, [](const auto& each) { return !each.first || each.first->textureVersion() == each.second; });
}

void CanvasPainter::AddToBatches(Texture& texture, size_t first) {
  const size_t end = _quads.vertices.size();
  // A graphic without quads makes no batch and does not break the current run.
  if (end == first) return;
  // Only the last batch may grow, or quads would slip beneath those drawn between: textures A, A,
  // B, A give three batches.
  if (!_batches.empty() && _batches.back().texture == &texture) {
    _batches.back().end = end;
  } else {
    _batches.push_back({&texture, first, end});
  }
}

void CanvasPainter::DrawBatch(size_t index) {
  // Batches are drawn in ascending order, so one new mesh at a time is enough.
  if (_meshes.size() <= index) _meshes.push_back(New<Mesh>());
  Mesh& mesh = *_meshes[index];
  const Batch& batch = _batches[index];
  _vertices.clear();
  _uvs.clear();
  _colors.clear();
  _indices.clear();
  for (size_t at = batch.first; at < batch.end; ++at) {
    const CanvasQuads::Vertex& vertex = _quads.vertices[at];
    _vertices.push_back({vertex.position.x, vertex.position.y, 0});
    _uvs.push_back(vertex.uv);
    _colors.push_back(vertex.color);
  }
  for (int quad = 0; quad < static_cast<int>(batch.end - batch.first) / 4; ++quad) {
    // Four vertices make two triangles; quad 1 gets 4, 5, 6 and 6, 7, 4.
    for (const int corner : {0, 1, 2, 2, 3, 0}) _indices.push_back(quad * 4 + corner);
  }
  mesh.SetVertices(_vertices);
  mesh.SetUvs(_uvs);
  mesh.SetColors(_colors);
  mesh.SetTriangles(_indices);
  _material->SetMainTexture(batch.texture);
  Drawing::DrawOverlay(mesh, *_material);
}

}  // namespace motte::inline host
