/*
 * Lays out plain text in the component's rectangle and adds a quad for each glyph that has an
 * area. Measuring, counting and drawing share `LayOut`, so they agree on font, size and line
 * spacing and differ only in the room they allow. Layout is in canvas units, while glyphs are
 * prepared at their size in screen pixels. The painter compares `textureVersion` to learn that the
 * atlas was renewed.
 */
#include "host/canvas/CanvasText.h"

#include "host/canvas/RectTransform.h"
#include "host/text/FontGlyphs.h"

namespace motte::inline host {
namespace {

/// How much of the spare room lies to the left of a line, and above the lines, by alignment.
Vector2 ShareOf(TextAnchor alignment) {
  const auto index = static_cast<int>(alignment);
  // Relies on the alignments being numbered row by row, three to a row: 5 gives (1, 0.5), the
  // right end of the middle row.
  return {static_cast<float>(index % 3) / 2, static_cast<float>(index / 3) / 2};
}

}  // namespace

Texture& CanvasText::mainTexture() { return *shownFont().texture(); }

int CanvasText::textureVersion() { return shownFont().atlasVersion(); }

Font& CanvasText::shownFont() const { return font ? *font : *Font::Default(); }

TextLayout CanvasText::LayOut(std::string_view shown, Vector2 room) const {
  const FontGlyphs glyphs(shownFont());
  const auto size = static_cast<float>(std::max(fontSize, 1));
  const float pitch = glyphs.LineHeight(size) * lineSpacing;
  // Spacing is what the pitch adds to the font size: a line height of 24 at size 20 with
  // `lineSpacing` 1.5 gives 36 - 20 = 16.
  return TextLayout(StyledText::Plain(shown), glyphs,
                    {.fontSize = static_cast<int>(size), .room = room, .spacing = {0, pitch - size}});
}

Vector2 CanvasText::room() {
  const Rect area = rectTransform().rect();
  return {horizontalOverflow == HorizontalWrapMode::Wrap ? area.width : TextLayout::kUnlimited,
          verticalOverflow == VerticalWrapMode::Truncate ? area.height : TextLayout::kUnlimited};
}

int CanvasText::CountVisibleCharacters(std::string_view shown) {
  if (shown.empty()) return 0;
  return static_cast<int>(LayOut(shown, room()).characters().size());
}

float CanvasText::preferredWidth() { return LayOut(text, {TextLayout::kUnlimited, TextLayout::kUnlimited}).size().x; }

float CanvasText::preferredHeight() {
  if (text.empty()) return 0;
  // Keeps the present width as the limit when wrapping, so the result changes with the rectangle's
  // width.
  return LayOut(text, {room().x, TextLayout::kUnlimited}).height();
}

void CanvasText::Fill(CanvasQuads& quads, float pixelsPerUnit) {
  if (text.empty()) return;
  Font& shown = shownFont();
  const FontGlyphs glyphs(shown);
  const TextLayout layout = LayOut(text, room());
  const auto size = static_cast<float>(layout.fontSize());
  // Size 20 at 1.5 pixels a unit is prepared at 30; the clamp keeps tiny or huge scales within
  // what is asked of the font.
  shown.Prepare(text, std::clamp(RoundToInt(size * pixelsPerUnit), 1, Font::kMaxSize));

  const Rect area = rectTransform().rect();
  const Vector2 share = ShareOf(alignment);
  // With y upwards, text 40 high in an area of 100 starts 30 below the top when centred. Text
  // taller than the area makes the spare room negative and sticks out evenly at both ends.
  const float top = area.yMax() - (area.height - layout.height()) * share.y;
  for (size_t index = 0; index < layout.lines().size(); ++index) {
    const TextLayout::Line& line = layout.lines()[index];
    const float baseline = top - static_cast<float>(index) * layout.linePitch() - glyphs.Baseline(size);
    // Each line is aligned by its own width.
    const float left = area.x + (area.width - line.width) * share.x;
    for (const TextLayout::Placed& character : layout.CharactersOf(line)) {
      const Glyph glyph = glyphs.GlyphOf(character, size, pixelsPerUnit);
      // Characters without an area need no quad; the others keep their places, which come from the
      // layout.
      if (glyph.area.width <= 0 || glyph.area.height <= 0) continue;
      const Vector2 pen{left + character.x, baseline};
      quads.Add({pen.x + glyph.area.x, pen.y + glyph.area.y, glyph.area.width, glyph.area.height}, glyph.uv,
                color * character.color);
    }
  }
}

}  // namespace motte::inline host
