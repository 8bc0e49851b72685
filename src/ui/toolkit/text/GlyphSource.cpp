#include "ui/toolkit/text/GlyphSource.h"

#include "host/core/Text.h"
#include "ui/toolkit/widgets/UIAtlas.h"

namespace motte {
namespace {

/// Typefaces are measured at this size, where rounding to pixels no longer tells.
constexpr int kMeasuringSize = 256;
/// Of raised and lowered characters.
constexpr float kScriptScale = 0.75F;

FontStyle StyleOf(const StyledCharacter& character) {
  if (character.bold) return character.italic ? FontStyle::BoldItalic : FontStyle::Bold;
  return character.italic ? FontStyle::Italic : FontStyle::Normal;
}

float SizeFor(const StyledCharacter& character, float size) {
  return character.superscript || character.subscript ? size * kScriptScale : size;
}

bool IsControl(char32_t codePoint) { return codePoint < U' '; }

}  // namespace

GlyphSource::GlyphSource(const UIFont* font) : _font(font), _atlas(font ? font->atlas.get() : nullptr) {
  if (!_atlas) _typeface = font && font->typeface ? font->typeface.get() : Font::Default().get();
}

float GlyphSource::Advance(const StyledCharacter& character, float size) const {
  if (character.codePoint == U'\t') return size * 2;
  if (IsControl(character.codePoint)) return 0;
  size = SizeFor(character, size);
  if (_typeface) {
    return _typeface->Advance(character.codePoint, kMeasuringSize, StyleOf(character)) * size / kMeasuringSize;
  }
  const Ref<UISpriteData> sprite = _atlas->GetSprite(SpriteNameOf(character.codePoint));
  return sprite ? SizeOf(*sprite, size).x : size / 2;
}

float GlyphSource::Kerning(char32_t left, char32_t right, float size) const {
  if (!_typeface || IsControl(left) || IsControl(right)) return 0;
  return _typeface->Kerning(left, right, kMeasuringSize) * size / kMeasuringSize;
}

float GlyphSource::Baseline(float size) const {
  if (!_typeface) return size;
  // A typeface is taller than its size; it overhangs the line equally above and below.
  const FontMetrics metrics = _typeface->Metrics(kMeasuringSize);
  return (size + (metrics.ascent - metrics.descent) * size / kMeasuringSize) / 2;
}

Glyph GlyphSource::GlyphOf(const StyledCharacter& character, float size, float density) const {
  if (IsControl(character.codePoint)) return {};
  size = SizeFor(character, size);
  if (!_typeface) {
    const Ref<UISpriteData> sprite = _atlas->GetSprite(SpriteNameOf(character.codePoint));
    if (!sprite && !Text::IsWhiteSpace(character.codePoint)) _atlas->ReportMissing(SpriteNameOf(character.codePoint));
    if (!sprite || !_atlas->CheckMaterial()) return {};
    const Vector2 extent = SizeOf(*sprite, size);
    return {{0, 0, extent.x, extent.y}, _atlas->UvOf(*sprite)};
  }

  const int pixels = std::clamp(RoundToInt(size * density), 1, Font::kMaxSize);
  Glyph glyph = _typeface->GetGlyph(character.codePoint, pixels, StyleOf(character));
  // Beyond the largest size that a typeface draws, its glyphs are stretched.
  const float scale = pixels < Font::kMaxSize ? 1 / density : size / Font::kMaxSize;
  glyph.area = {glyph.area.x * scale, glyph.area.y * scale, glyph.area.width * scale, glyph.area.height * scale};
  return glyph;
}

std::optional<Vector2> GlyphSource::solidUv() const {
  return _typeface ? std::optional(_typeface->solidUv()) : std::nullopt;
}

UIPaint GlyphSource::paint() const { return _typeface ? UIPaint{.texture = _typeface->texture()} : _atlas->paint(); }

uint64_t GlyphSource::version() const { return _typeface ? _typeface->atlasVersion() : _atlas->version(); }

std::string GlyphSource::SpriteNameOf(char32_t codePoint) const {
  std::string name = _font->spritePrefix;
  Text::AppendCodePoint(name, codePoint);
  return name;
}

Vector2 GlyphSource::SizeOf(const UISpriteData& sprite, float size) const {
  return sprite.size() * (size / static_cast<float>(std::max(_font->defaultSize, 1)));
}

}  // namespace motte
