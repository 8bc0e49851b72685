#pragma once

#include "host/render/Material.h"
#include "host/scene/Component.h"

namespace motte::inline host {
class Camera;
class RenderTexture;
}  // namespace motte::inline host

namespace motte {

/// Base of the screen effects of a camera. When created it makes the effect's own material from `shader`, seeded with
/// the values of `_material`; while enabled it draws each image of the camera on its object through `RenderImage`.
class PostEffectBase : public Component {
 public:
  /// Empty without a shader, or with one that the device cannot run.
  const Ref<Material>& effectMaterial() const { return _runUseMaterial; }

  Ref<Shader> shader;
  /// Optional: its values seed the effect material.
  Ref<Material> _material;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  /// Fills `destination` from the camera's image `source`.
  virtual void RenderImage(RenderTexture& source, RenderTexture& destination) = 0;

  Ref<Material> _runUseMaterial;
  /// The camera on the same object.
  Handle<Camera> _myCamera;

 private:
  Handle<Camera> _hooked;
};

}  // namespace motte
