#pragma once

#include "host/render/Material.h"
#include "host/render/Mesh.h"
#include "host/scene/Component.h"

namespace motte::inline host {
class Camera;
class MeshHolder;
class MeshRenderer;
}  // namespace motte::inline host

namespace motte {

/// The fog's overlay: a quad that covers the view of the orthographic world camera, centred on its object and facing
/// -z. It is sized once, when the component is made, and does not follow later changes of the camera.
class WorldMapFogController : public Component {
 public:
  /// Set before the component is made; without it there is no quad.
  Handle<Camera> worldCamera;
  Handle<MeshHolder> meshFilter;
  Handle<MeshRenderer> meshRenderer;
  /// When set, the quad draws with it.
  Ref<Material> fogMaterial;
  Ref<Mesh> screenMesh;

 protected:
  void OnCreate() override;
};

}  // namespace motte
