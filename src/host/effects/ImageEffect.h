#pragma once

#include "host/scene/Component.h"

namespace motte::inline host {

class Camera;
class Material;
class RenderTexture;
class Shader;

/// Base of a camera's image effects: while it is enabled, every image of the camera on its object is put on it through
/// `RenderImage`, after the effects enabled before it.
class ImageEffect : public Component {
 public:
  /// A new material of the shader, named after it; none without a shader or on a device that cannot run it.
  static Ref<Material> MaterialFor(const Ref<Shader>& shader);

 protected:
  void OnEnable() override;
  void OnDisable() override;

  /// Fills `destination` from the camera's image `source`.
  virtual void RenderImage(RenderTexture& source, RenderTexture& destination) = 0;

 private:
  Handle<Camera> _hooked;
};

}  // namespace motte::inline host
