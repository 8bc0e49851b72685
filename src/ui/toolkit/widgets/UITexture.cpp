/*
 * Feeds a texture, or else a material's own texture, to the shared picture styles, with its size
 * in pixels as the measure for the borders.
 */
#include "ui/toolkit/widgets/UITexture.h"

#include "host/render/Material.h"

namespace motte {

void UITexture::MakePixelPerfect() {
  if (const auto size = PictureSize()) SetDimensions(RoundToInt(size->x), RoundToInt(size->y));
}

std::optional<Vector2> UITexture::PictureSize() const {
  const Ref<Texture> shown = !_texture && _material ? _material->mainTexture() : _texture;
  if (!shown) return std::nullopt;
  // A mirrored `uvRect` has negative sides: -0.5 of 256 pixels still counts as 128.
  return Vector2{static_cast<float>(shown->width()) * std::abs(_uvRect.width),
                 static_cast<float>(shown->height()) * std::abs(_uvRect.height)};
}

UIPaint UITexture::OnFill(UIGeometry& geometry) {
  FillPicture(geometry, {_uvRect, PictureSize().value_or(localSize()), _border, tint()});
  return {_material, _texture};
}

}  // namespace motte
