#pragma once

#include "sniper/effects/SniperPostEffectBase.h"

namespace motte::inline host {
class RenderTexture;
}  // namespace motte::inline host

namespace motte {

/// Leaves a fading trail of what moves across the images of the camera on its object: each image is laid over those
/// before it, which keep the weight `blurAmount`.
class MotionBlur : public SniperPostEffectBase {
 public:
  /// Made from `motionBlurShader` when first asked for; none without a shader. Scripts know it as `Material`.
  const Ref<host::Material>& material();

  /// The built-in motion blur unless a template gives another.
  Ref<Shader> motionBlurShader;
  Ref<host::Material> motionBlurMaterial;
  /// From 0, no trail, to 1, a trail that never fades.
  float blurAmount = 0.5F;
  /// The images so far; made at the size of the camera's image, and dropped when the effect is disabled.
  Ref<RenderTexture> accumulationTexture;

 private:
  void OnCreate() override;
  void OnDisable() override;
  void RenderImage(RenderTexture& source, RenderTexture& destination) override;
};

}  // namespace motte
