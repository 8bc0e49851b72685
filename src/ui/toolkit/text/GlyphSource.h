#pragma once

#include <optional>

#include "host/text/FontGlyphs.h"
#include "ui/toolkit/text/UIFont.h"
#include "ui/toolkit/text/UIText.h"
#include "ui/toolkit/widgets/UIGeometry.h"

namespace motte {

class UISpriteData;

/// The measures and pictures of a font of either kind, in UI units. It must not outlive the font.
class GlyphSource final : public GlyphMeasure {
 public:
  /// Null stands for the default typeface.
  explicit GlyphSource(const UIFont* font);

  // These are in proportion to the size, so a layout is the same on every screen.
  float Advance(const StyledCharacter& character, float size) const override;
  float Kerning(char32_t left, char32_t right, float size) const override;
  /// How far below the top of a line its baseline lies.
  float Baseline(float size) const;

  /// For a screen with `density` pixels a unit: a typeface's quad is a whole number of them from the pen.
  Glyph GlyphOf(const StyledCharacter& character, float size, float density) const;
  /// A spot of full colour, for lines. A font of pictures has none.
  std::optional<Vector2> solidUv() const;
  UIPaint paint() const;
  /// Changes when glyphs that were given before are void.
  uint64_t version() const;

 private:
  std::string SpriteNameOf(char32_t codePoint) const;
  /// A picture's size at that font size.
  Vector2 SizeOf(const UISpriteData& sprite, float size) const;

  const UIFont* _font;
  /// Exactly one of these is set.
  UIAtlas* _atlas;
  std::optional<FontGlyphs> _typeface;
};

}  // namespace motte
