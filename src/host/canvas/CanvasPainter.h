#pragma once

#include "host/canvas/Graphic.h"
#include "host/render/Material.h"
#include "host/render/Mesh.h"

namespace motte::inline host {

class Canvas;

/// Draws the root canvases over the screen, once the cameras have drawn: their graphics' quads in the order of drawing,
/// in one draw call for each run of quads that read the same texture. Main thread only.
class CanvasPainter {
 public:
  static CanvasPainter& instance() { return Singleton<CanvasPainter>(); }

 private:
  template <class T>
  friend T& Singleton();

  struct Batch {
    Texture* texture;
    size_t first, end;
  };

  CanvasPainter();
  void Draw();
  /// False when some quads were voided while they were gathered.
  bool Gather(const std::vector<Handle<Canvas>>& roots);
  void AddToBatches(Texture& texture, size_t first);
  void DrawBatch(size_t index);

  Ref<Material> _material;
  CanvasQuads _quads;
  std::vector<Batch> _batches;
  std::vector<Ref<Mesh>> _meshes;
  // Scratch lists.
  std::vector<Vector3> _vertices;
  std::vector<Vector2> _uvs;
  std::vector<Color> _colors;
  std::vector<int> _indices;
};

}  // namespace motte::inline host
