#pragma once

#include "host/render/Material.h"
#include "host/scene/Component.h"

namespace motte::inline host {
class RenderTexture;
}  // namespace motte::inline host

namespace motte {

/// On the fog camera: each image that the camera draws becomes the "_MainTex" of `material`, and goes on unchanged.
class FogCameraController : public Component {
 public:
  Ref<Material> material;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void PassImage(RenderTexture& image, RenderTexture& destination);
};

}  // namespace motte
