#pragma once

#include "host/scene/Component.h"

namespace motte::inline host {

class Camera;
class Material;
class PostProcessProfile;
class RenderTexture;

/// Puts the camera's images on its object through the effects of its profile while it is enabled. Without a profile,
/// or with every effect of it off, the images pass unchanged.
class PostProcessing final : public Component {
 public:
  Ref<PostProcessProfile> profile;

  /// The material that the effects draw with; empty on a device that cannot run them.
  const Ref<Material>& material() const { return _material; }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void RenderImage(RenderTexture& source, RenderTexture& destination);
  /// Leaves the glow of `source` in `_material`'s "_BloomTex", in a temporary texture that the caller gives back.
  Ref<RenderTexture> Bloom(RenderTexture& source) const;

  Ref<Material> _material;
  Handle<Camera> _hooked;
};

}  // namespace motte::inline host
