/*
 * Lends render textures from a pool, reads their pixels back, and creates their framebuffer and
 * depth buffer when these are first needed. A texture is out of the pool while it is lent and
 * comes back stamped with the frame of its release, which trimming compares with the current one.
 * Both reads let the painter catch up on the texture before they open the device and bind it.
 */
#include "host/render/RenderTexture.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include "host/core/Error.h"
#include "host/render/FramePainter.h"
#include "host/render/gl/Gpu.h"
#include "host/scene/Clock.h"

namespace motte::inline host {
namespace {

constexpr int64_t kIdleFramesKept = 60;

struct IdleTexture {
  Ref<RenderTexture> texture;
  int64_t sinceFrame;
};

std::vector<IdleTexture>& Pool() { return Singleton<std::vector<IdleTexture>>(); }

}  // namespace

Ref<RenderTexture> RenderTexture::GetTemporary(int width, int height) {
  const auto idle = std::ranges::find_if(Pool(), [&](const IdleTexture& each) {
    // Only the exact size fits: an idle 256x128 does not serve a request for 128x256.
    return each.texture->width() == width && each.texture->height() == height && !each.texture->isDestroyed();
  });
  Ref<RenderTexture> texture;
  if (idle == Pool().end()) {
    texture = New<RenderTexture>(width, height);
  } else {
    texture = std::move(idle->texture);
    Pool().erase(idle);
  }
  // An earlier borrower may have changed these, so they are set for a reused texture as well as a
  // new one.
  texture->filter = TextureFilter::Bilinear;
  texture->wrap = TextureWrap::Clamp;
  texture->_isLent = true;
  return texture;
}

void RenderTexture::ReleaseTemporary(const Ref<RenderTexture>& texture) {
  // The exchange lets a texture in once: a second release finds the flag false and adds nothing.
  if (texture && std::exchange(texture->_isLent, false)) Pool().push_back({texture, Clock::frameCount()});
}

void RenderTexture::TrimTemporaries() {
  // A texture released in frame 100 stays through frame 160, and goes at the first trim from frame
  // 161 on.
  std::erase_if(Pool(),
                [](const IdleTexture& each) { return Clock::frameCount() - each.sinceFrame > kIdleFramesKept; });
}

Image RenderTexture::ReadPixels() {
  FramePainter::instance().CatchUpOn(*this);
  Gpu::Open();
  BindAsTarget(false);
  Image image(width(), height());
  glReadPixels(0, 0, width(), height(), GL_RGBA, GL_UNSIGNED_BYTE, image.data());
  return image;
}

Pixel RenderTexture::ReadPixel(int x, int y) {
  if (x < 0 || y < 0 || x >= width() || y >= height()) {
    throw Error(fmt::format("({}, {}) is outside a texture of {}x{}", x, y, width(), height()));
  }
  FramePainter::instance().CatchUpOn(*this);
  Gpu::Open();
  BindAsTarget(false);
  Pixel pixel;
  glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
  return pixel;
}

void RenderTexture::ReleaseOnDevice() {
  Texture::ReleaseOnDevice();
  // Both are emptied along with the pixels, so that the next `BindAsTarget` attaches the new
  // texture instead of the old one.
  _framebuffer = {};
  _depth = {};
}

void RenderTexture::BindAsTarget(bool withDepth) {
  if (_framebuffer) {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.id());
  } else {
    Bind();
    _framebuffer = GlName::Create(GlName::Kind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _gl.id(), 0);
  }
  // Needs the framebuffer bound above, as the attachment goes to the bound one. New storage has
  // undefined content, hence the clear.
  if (withDepth && !_depth) {
    _depth = GlName::Create(GlName::Kind::Renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, _depth.id());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width(), height());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depth.id());
    Gpu::Clear({0, 0, width(), height()}, std::nullopt);
  }
}

}  // namespace motte::inline host
