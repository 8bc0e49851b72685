#pragma once

#include "host/scene/Component.h"

namespace motte {

inline namespace host {
class Mesh;
class MeshHolder;
}  // namespace host

/// Covers the screen but for a rectangular hole around its own position. It gives its mesh to the `MeshHolder` of its
/// object, from its first frame on.
class GuideMask : public Component {
 public:
  /// The size of the cover.
  static constexpr float MAX_WIDTH = 3000, MAX_HEIGHT = 3000;

  /// The hole's centre, as a local position, and its size.
  void SetPosAndSize(float x, float y, float w, float h);

  /// The size of the hole. Change it with `SetPosAndSize`.
  float width = 1500, height = 1500;

 protected:
  void OnFirstFrame() override;

 private:
  void BuildMesh();

  Ref<Mesh> _mesh;
  Handle<MeshHolder> _meshHolder;
  bool _initialized = false;
};

}  // namespace motte
