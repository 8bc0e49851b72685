#pragma once

#include "host/render/Mesh.h"
#include "host/scene/Component.h"

namespace motte::inline host {

/// Holds the mesh that the `MeshRenderer` of its object draws.
class MeshHolder final : public Component {
 public:
  Ref<Mesh> mesh;

 private:
  void OnDestroy() override { mesh = nullptr; }
};

}  // namespace motte::inline host
