#pragma once

#include <vector>

#include "host/render/Mesh.h"
#include "host/render/Renderer.h"
#include "host/scene/Component.h"

namespace motte {

/// A flip-book on a quad: steps the first four texture coordinates of its object's mesh through a grid of equal tiles
/// of the material's main texture, at `Fps` frames a second of scaled time, while the quad is seen. The mesh's first
/// four vertices are taken to be its bottom-left, top-right, bottom-right and top-left corners. The object's mesh
/// becomes its own, so that copies of one template flip apart.
class QuadUVAnimation : public Component {
 public:
  /// Computes the derived values again from the fields and the main texture, after the fields were changed.
  void UpdateProperty();

  /// A tile's size, in pixels.
  int TileWidth = 128;
  int TileHeight = 128;
  /// The grid's top-left pixel, y downwards from the top of the texture.
  int StartX = 0;
  int StartY = 0;
  /// Frames run along a row of `Cols` tiles, then down to the next row. Below 1 counts as 1.
  int Cols = 1;
  int Rows = 1;
  /// Frames in the clip.
  int TileCount = 1;
  /// The grid index of the clip's first frame.
  int OffsetIndex = 0;
  /// 0 or less holds the frame shown.
  int Fps = 30;
  /// Without it the clip plays once and stays on its last frame.
  bool IsLoop = true;

  // Derived by `UpdateProperty`. Without a main texture the sizes are 0.
  /// Seconds a frame.
  float deltaFps = 1.0F / 30;
  int TextureWidth = 0;
  int TextureHeight = 0;
  float UVTileWidth = 0;
  float UVTileHeight = 0;
  float UVStartX = 0;
  float UVStartY = 1;
  Ref<Mesh> quadMesh;

  /// The next frame of the clip.
  int frameIndex = 0;
  bool isVisible = false;
  bool isInizialised = false;
  bool isCorutineStarted = false;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  /// Resumes the clip with its next frame.
  void OnBecameVisible() override;
  /// Pauses it at its next step.
  void OnBecameInvisible() override;

 private:
  void StartStepping();
  Routine Step();
  void ShowFrame();
  /// Whether the clip has a frame left to show.
  /// A clip without frames has none; an index out of range wraps to the first frame when it is shown.
  bool HasMore() const { return IsLoop || (TileCount > 0 && frameIndex != TileCount); }

  Handle<Renderer> _renderer;
  RoutineId _routine = 0;
  std::vector<Vector2> _uvs;
};

}  // namespace motte
