/*
 * Picks the texture, its region and the native size of a picture. `mainTexture` and `Fill` test
 * the sprite in the same way, so that the region belongs to the texture drawn.
 */
#include "host/canvas/CanvasImage.h"

#include "host/canvas/RectTransform.h"
#include "host/render/Sprite.h"

namespace motte::inline host {

Texture& CanvasImage::mainTexture() {
  if (sprite && sprite->texture()) return *sprite->texture();
  return texture ? *texture : *Texture::White();
}

void CanvasImage::Fill(CanvasQuads& quads, float /*pixelsPerUnit*/) {
  Rect uv = uvRect;
  if (sprite && sprite->texture()) {
    const Rect pixels = sprite->rect();
    const auto width = static_cast<float>(sprite->texture()->width());
    const auto height = static_cast<float>(sprite->texture()->height());
    // A region of 32 by 32 pixels at (64, 0) in a texture of 128 by 128 becomes (0.5, 0, 0.25,
    // 0.25).
    uv = {pixels.x / width, pixels.y / height, pixels.width / width, pixels.height / height};
  }
  quads.Add(rectTransform().rect(), uv, color);
}

void CanvasImage::SetNativeSize() {
  if (sprite) return rectTransform().SetSizeDelta(sprite->rect().size());
  if (texture) {
    rectTransform().SetSizeDelta(
        {static_cast<float>(texture->width()) * uvRect.width, static_cast<float>(texture->height()) * uvRect.height});
  }
}

}  // namespace motte::inline host
