/*
 * Answers a layout's questions about widths and a label's about pictures, for typefaces and for
 * fonts made of sprites alike. The constructor settles which kind it is, and each method then
 * branches on whether `_typeface` is set. For sprites, `Advance` and `GlyphOf` size a character in
 * the same way, so what is drawn fills the room that was measured.
 */
#include "ui/toolkit/text/GlyphSource.h"

#include "host/core/Text.h"
#include "ui/toolkit/widgets/UIAtlas.h"

namespace motte {
// A null font has no atlas and so ends up with a typeface. `_font` is therefore never null where
// the atlas is used, and the sprite helpers read it unchecked.
GlyphSource::GlyphSource(const UIFont* font) : _font(font), _atlas(font ? font->atlas.get() : nullptr) {
  if (!_atlas) _typeface.emplace(font && font->typeface ? *font->typeface : *Font::Default());
}

float GlyphSource::Advance(const StyledCharacter& character, float size) const {
  if (_typeface) return _typeface->Advance(character, size);
  // A tab is a control character too, so it has to be met before those are given no width.
  if (character.codePoint == U'\t') return size * 2;
  if (FontGlyphs::IsControl(character.codePoint)) return 0;
  size = FontGlyphs::SizeFor(character, size);
  const Ref<UISpriteData> sprite = _atlas->GetSprite(SpriteNameOf(character.codePoint));
  // A character without a sprite still takes room: at size 20, a space moves the pen by 10.
  return sprite ? SizeOf(*sprite, size).x : size / 2;
}

float GlyphSource::Kerning(char32_t left, char32_t right, float size) const {
  return _typeface ? _typeface->Kerning(left, right, size) : 0;
}

// Pictures stand on the bottom edge of the line, with nothing below the baseline.
float GlyphSource::Baseline(float size) const { return _typeface ? _typeface->Baseline(size) : size; }

Glyph GlyphSource::GlyphOf(const StyledCharacter& character, float size, float density) const {
  if (_typeface) return _typeface->GlyphOf(character, size, density);
  if (FontGlyphs::IsControl(character.codePoint)) return {};
  size = FontGlyphs::SizeFor(character, size);
  const Ref<UISpriteData> sprite = _atlas->GetSprite(SpriteNameOf(character.codePoint));
  // White space usually has no picture, so its absence is not reported.
  if (!sprite && !Text::IsWhiteSpace(character.codePoint)) _atlas->ReportMissing(SpriteNameOf(character.codePoint));
  if (!sprite || !_atlas->CheckMaterial()) return {};
  const Vector2 extent = SizeOf(*sprite, size);
  return {{0, 0, extent.x, extent.y}, _atlas->UvOf(*sprite)};
}

std::optional<Vector2> GlyphSource::solidUv() const {
  return _typeface ? std::optional(_typeface->font().solidUv()) : std::nullopt;
}

UIPaint GlyphSource::paint() const {
  return _typeface ? UIPaint{.texture = _typeface->font().texture()} : _atlas->paint();
}

uint64_t GlyphSource::version() const { return _typeface ? _typeface->font().atlasVersion() : _atlas->version(); }

std::string GlyphSource::SpriteNameOf(char32_t codePoint) const {
  std::string name = _font->spritePrefix;
  Text::AppendCodePoint(name, codePoint);
  return name;
}

Vector2 GlyphSource::SizeOf(const UISpriteData& sprite, float size) const {
  // With a `defaultSize` of 20, a 16 by 24 sprite becomes 24 by 36 at size 30. The lower limit of
  // 1 prevents a division by zero.
  return sprite.size() * (size / static_cast<float>(std::max(_font->defaultSize, 1)));
}

}  // namespace motte
