#pragma once

#include "host/effects/ImageEffect.h"
#include "host/render/Material.h"

namespace motte::inline host {
class Camera;
}  // namespace motte::inline host

namespace motte {

/// Base of the screen effects of a camera. When created it makes the effect's own material from `shader`, seeded with
/// the values of `_material`; while enabled it draws each image of the camera on its object through `RenderImage`.
class PostEffectBase : public ImageEffect {
 public:
  /// Empty without a shader, or with one that the device cannot run.
  const Ref<Material>& effectMaterial() const { return _runUseMaterial; }

  /// Of the effect material; read once, when the component is made.
  Ref<Shader> shader;
  /// Optional: its values seed the effect material.
  Ref<Material> _material;

 protected:
  void OnCreate() override;

  Ref<Material> _runUseMaterial;
  /// The camera on the same object.
  Handle<Camera> _myCamera;
};

}  // namespace motte
