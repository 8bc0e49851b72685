#pragma once

#include "host/render/Texture.h"

namespace motte::inline host {

/// The depth of a camera's view, from 0 on its near plane to 1 on its far plane, which shaders read in the red channel.
/// It lives on the graphics device only, and is read texel by texel: its `filter` stays `Point`. Main thread only.
class DepthTexture final : public Texture {
 public:
  DepthTexture(int width, int height) : Texture(width, height) { filter = TextureFilter::Point; }

 private:
  friend class Gpu;

  void Allocate() override;
  void ReleaseOnDevice() override;

  /// With the texture as its depth, for copying into it.
  GlName _framebuffer;
};

}  // namespace motte::inline host
