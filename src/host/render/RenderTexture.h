#pragma once

#include "host/render/Texture.h"

namespace motte::inline host {

/// A texture that cameras and `Drawing::CopyImage` draw into. It starts transparent, and gets a depth buffer when a
/// camera first needs one. Main thread only.
class RenderTexture final : public Texture {
 public:
  /// A bilinear texture from a pool, with any content. Give it back with `ReleaseTemporary`, or just drop it.
  static Ref<RenderTexture> GetTemporary(int width, int height);
  /// Whatever is not a temporary in use is ignored.
  static void ReleaseTemporary(const Ref<RenderTexture>& texture);
  /// Frees the pooled textures that have lain idle for some frames.
  static void TrimTemporaries();

  explicit RenderTexture(int width = 256, int height = 256) : Texture(width, height) {}

  /// Frees the pixels. The texture can be drawn into again.
  void Release() { ReleaseOnDevice(); }
  /// Whether it holds pixels on the device.
  bool isCreated() const { return static_cast<bool>(_gl); }
  /// Throws `Error` when there is no usable graphics device.
  Image ReadPixels() override;
  Pixel ReadPixel(int x, int y) override;

 private:
  friend class Gpu;

  void ReleaseOnDevice() override;
  /// Makes it the framebuffer that is drawn into and read from.
  void BindAsTarget(bool withDepth);

  GlName _framebuffer, _depth;
  bool _isLent = false;
};

}  // namespace motte::inline host
