#pragma once

#include "ui/toolkit/widgets/UIBasicSprite.h"

namespace motte {

/// Shows a whole texture, or a part of it. With neither texture nor material it is a rectangle of its colour.
class UITexture : public UIBasicSprite {
 public:
  Ref<Texture> mainTexture() const { return _texture; }
  void SetMainTexture(Ref<Texture> texture) { Change(_texture, std::move(texture)); }
  /// Draws it in place of the toolkit's shader. Its texture serves when the widget has none.
  Ref<Material> material() const { return _material; }
  void SetMaterial(Ref<Material> material) { Change(_material, std::move(material)); }
  /// The part that is shown, from 0 to 1, counted from the bottom left.
  Rect uvRect() const { return _uvRect; }
  void SetUvRect(Rect rect) { Change(_uvRect, rect); }
  /// For slicing: left, bottom, right and top, in pixels.
  Vector4 border() const { return _border; }
  void SetBorder(Vector4 border) { Change(_border, border); }

  void MakePixelPerfect() override;

 protected:
  UIPaint OnFill(UIGeometry& geometry) override;

 private:
  /// Of the part that is shown, in pixels; nothing without a texture.
  std::optional<Vector2> PictureSize() const;

  Ref<Texture> _texture;
  Ref<Material> _material;
  Rect _uvRect{0, 0, 1, 1};
  Vector4 _border;
};

}  // namespace motte
