#pragma once

#include "host/text/Font.h"
#include "host/text/TextLayout.h"

namespace motte::inline host {

/// A typeface's measures and glyphs in units of a layout, whatever the pixels of the screen. It must not outlive the
/// font.
class FontGlyphs final : public GlyphMeasure {
 public:
  explicit FontGlyphs(Font& font) : _font(&font) {}

  /// The size that the character is drawn at: raised and lowered ones are smaller.
  static float SizeFor(const StyledCharacter& character, float size);
  /// A control character, below the space: it takes no room and draws nothing.
  static bool IsControl(char32_t codePoint) { return codePoint < U' '; }

  // These are in proportion to the size, so a layout is the same on every screen.
  float Advance(const StyledCharacter& character, float size) const override;
  float Kerning(char32_t left, char32_t right, float size) const override;
  /// From one baseline to the next, as the font has it.
  float LineHeight(float size) const;
  /// How far below the top of a line its baseline lies.
  float Baseline(float size) const;

  /// For a screen with `density` pixels a unit: the quad is a whole number of them from the pen.
  Glyph GlyphOf(const StyledCharacter& character, float size, float density) const;
  Font& font() const { return *_font; }

 private:
  Font* _font;
};

}  // namespace motte::inline host
