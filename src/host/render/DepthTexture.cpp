/*
 * Reserves a depth texture's storage on the graphics device, and on release gives up the copying
 * framebuffer together with the texture.
 */
#include "host/render/DepthTexture.h"

#include <GLES3/gl3.h>

namespace motte::inline host {

void DepthTexture::Allocate() {
  _gl = GlName::Create(GlName::Kind::Texture);
  glBindTexture(GL_TEXTURE_2D, _gl.id());
  // The null pointer means that no pixels are sent: the content is undefined until a depth is
  // copied in.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, width(), height(), 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
               nullptr);
  // A depth texture cannot be filtered.
  for (const GLenum scaling : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
    glTexParameteri(GL_TEXTURE_2D, scaling, GL_NEAREST);
  }
  for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
    glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
  }
}

void DepthTexture::ReleaseOnDevice() {
  Texture::ReleaseOnDevice();
  _framebuffer = {};
}

}  // namespace motte::inline host
