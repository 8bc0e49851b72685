#pragma once

#include "host/canvas/Graphic.h"

namespace motte::inline host {

class Sprite;

/// A picture that fills its rectangle: the region of a sprite, or else a whole texture, or else plain `color`.
class CanvasImage final : public Graphic {
 public:
  Texture& mainTexture() override;
  void Fill(CanvasQuads& quads, float pixelsPerUnit) override;
  /// Sizes the rectangle to the sprite's or the texture's pixels.
  void SetNativeSize();

  Ref<Sprite> sprite;
  Ref<Texture> texture;
  /// Of the texture, when there is no sprite: from (0, 0) at its bottom left to (1, 1) at its top right.
  Rect uvRect{0, 0, 1, 1};
};

}  // namespace motte::inline host
