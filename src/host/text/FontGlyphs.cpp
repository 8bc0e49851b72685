#include "host/text/FontGlyphs.h"

namespace motte::inline host {
namespace {

/// Typefaces are measured at this size, where rounding to pixels no longer tells.
constexpr int kMeasuringSize = 256;
/// Of raised and lowered characters.
constexpr float kScriptScale = 0.75F;

FontStyle StyleOf(const StyledCharacter& character) {
  if (character.bold) return character.italic ? FontStyle::BoldItalic : FontStyle::Bold;
  return character.italic ? FontStyle::Italic : FontStyle::Normal;
}

}  // namespace

float FontGlyphs::SizeFor(const StyledCharacter& character, float size) {
  return character.superscript || character.subscript ? size * kScriptScale : size;
}

float FontGlyphs::Advance(const StyledCharacter& character, float size) const {
  if (character.codePoint == U'\t') return size * 2;
  if (IsControl(character.codePoint)) return 0;
  return _font->Advance(character.codePoint, kMeasuringSize, StyleOf(character)) * SizeFor(character, size) /
         kMeasuringSize;
}

float FontGlyphs::Kerning(char32_t left, char32_t right, float size) const {
  if (IsControl(left) || IsControl(right)) return 0;
  return _font->Kerning(left, right, kMeasuringSize) * size / kMeasuringSize;
}

float FontGlyphs::LineHeight(float size) const {
  return _font->Metrics(kMeasuringSize).lineHeight * size / kMeasuringSize;
}

float FontGlyphs::Baseline(float size) const {
  // A typeface is taller than its size; it overhangs the line equally above and below.
  const FontMetrics metrics = _font->Metrics(kMeasuringSize);
  return (size + (metrics.ascent - metrics.descent) * size / kMeasuringSize) / 2;
}

Glyph FontGlyphs::GlyphOf(const StyledCharacter& character, float size, float density) const {
  if (IsControl(character.codePoint)) return {};
  size = SizeFor(character, size);
  const int pixels = std::clamp(RoundToInt(size * density), 1, Font::kMaxSize);
  Glyph glyph = _font->GetGlyph(character.codePoint, pixels, StyleOf(character));
  // Beyond the largest size that a typeface draws, its glyphs are stretched.
  const float scale = pixels < Font::kMaxSize ? 1 / density : size / Font::kMaxSize;
  glyph.area = {glyph.area.x * scale, glyph.area.y * scale, glyph.area.width * scale, glyph.area.height * scale};
  return glyph;
}

}  // namespace motte::inline host
