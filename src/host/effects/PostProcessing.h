#pragma once

#include "host/effects/ImageEffect.h"

namespace motte::inline host {

class Material;
class PostProcessProfile;
class RenderTexture;

/// Puts the camera's images on its object through the effects of its profile while it is enabled. Without a profile,
/// or with every effect of it off, the images pass unchanged.
class PostProcessing final : public ImageEffect {
 public:
  Ref<PostProcessProfile> profile;

  /// The material that the effects draw with; empty on a device that cannot run them.
  const Ref<Material>& material() const { return _material; }

 private:
  void OnCreate() override;
  void RenderImage(RenderTexture& source, RenderTexture& destination) override;
  /// Leaves the glow of `source` in `_material`'s "_BloomTex", in a temporary texture that the caller gives back.
  Ref<RenderTexture> Bloom(RenderTexture& source) const;

  Ref<Material> _material;
};

}  // namespace motte::inline host
