/*
 * Builds the quad that shows a texture's region, sized in units and placed around its pivot; the
 * texture must not be null.
 */
#include "host/render/Sprite.h"

#include "host/core/Error.h"

namespace motte::inline host {

Sprite::Sprite(Ref<Texture> texture, Rect rect, Vector2 pivot, float pixelsPerUnit)
    : _texture(std::move(texture)), _rect(rect), _pivot(pivot), _pixelsPerUnit(pixelsPerUnit) {
  // Written so that NaN is refused too.
  if (!(pixelsPerUnit > 0)) throw Error("A sprite needs more than 0 pixels a unit");
  const Vector2 size = rect.size() / pixelsPerUnit;
  const auto width = static_cast<float>(_texture->width()), height = static_cast<float>(_texture->height());
  // With 100 by 50 pixels, a centred pivot and 100 pixels a unit, the quad starts at (-0.5, -0.25)
  // and measures 1 by 0.5.
  _mesh.SetQuad({-pivot.x * size.x, -pivot.y * size.y, size.x, size.y},
                {rect.x / width, rect.y / height, rect.width / width, rect.height / height});
}

void Sprite::OnUnload() {
  _texture = nullptr;
  _mesh.Unload();
}

}  // namespace motte::inline host
