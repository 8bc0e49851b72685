/*
 * Lays out a text in UI units and turns the result into quads that sit on whole screen pixels.
 * Setters that affect the layout only mark it as out of date; `layout()` has it settled before
 * anyone reads it, so measuring, caret and link queries and drawing all see the same lines. A fill
 * records the pixel density and glyph version it was made with, and `IsFillStale` compares them
 * with the present ones.
 */
#include "ui/toolkit/text/UILabel.h"

#include "host/core/Text.h"
#include "host/text/TextLayout.h"
#include "ui/toolkit/panels/UIRoot.h"
#include "ui/toolkit/text/GlyphSource.h"

namespace motte {
namespace {

// In parts of the font size, upwards from the baseline.
constexpr float kSuperscriptRise = 0.35F;
constexpr float kSubscriptRise = -0.15F;
constexpr float kUnderlineRise = -0.18F;
constexpr float kStrikeRise = 0.28F;
constexpr float kRuleThickness = 0.06F;

/// To a whole number of screen pixels.
float Snap(float units, float density) { return std::floor(units * density + 0.5F) / density; }

/// The same, but what is not nothing stays at least one pixel.
float SnapVisibly(float units, float density) {
  // At 2 pixels a unit, 0.1 would snap to 0 and becomes 0.5, one pixel; -0.1 becomes -0.5, as the
  // sign is put back last.
  return units == 0 ? 0 : std::copysign(std::max(Snap(std::abs(units), density), 1 / density), units);
}

// Rounds up so that the text fits, but forgives a thousandth: 100.0004 stays 100 and 100.2 becomes
// 101. Otherwise rounding noise could add a unit.
int WholeUnits(float length) { return RoundToInt(std::ceil(length - 0.001F)); }

// The order of the table matters, as each effect takes its first entries: the shadow one step
// right and down, the outline the four diagonals, and `Outline8` the straight directions as well.
std::span<const Vector2> DirectionsOf(UILabel::Effect effect) {
  static constexpr std::array<Vector2, 8> kDirections{
      {{1, -1}, {-1, 1}, {1, 1}, {-1, -1}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
  switch (effect) {
    case UILabel::Effect::Shadow:
      return std::span(kDirections).first(1);
    case UILabel::Effect::Outline:
      return std::span(kDirections).first(4);
    case UILabel::Effect::Outline8:
      return kDirections;
    default:
      return {};
  }
}

}  // namespace

UILabel::UILabel() : _layout(std::make_unique<TextLayout>()) { Unsettle(); }

// Defined here because the header only declares `TextLayout`, and destroying the `unique_ptr`
// needs the complete type.
UILabel::~UILabel() = default;

// The other methods read the layout through this and not through `_layout`, which may be out of
// date.
const TextLayout& UILabel::layout() const {
  Settled();
  return *_layout;
}

StyledText UILabel::Styled(std::string_view text) const {
  StyledText styled = UIText::Parse(text, _supportEncoding);
  for (StyledCharacter& character : styled.characters) {
    // The label's style only adds: a character that its codes made bold stays bold in a `Normal`
    // label.
    character.bold |= _fontStyle == FontStyle::Bold || _fontStyle == FontStyle::BoldAndItalic;
    character.italic |= _fontStyle == FontStyle::Italic || _fontStyle == FontStyle::BoldAndItalic;
  }
  return styled;
}

std::array<bool, 2> UILabel::followsContent() const {
  const bool freely = _overflow == Overflow::ResizeFreely;
  return {freely, freely || _overflow == Overflow::ResizeHeight};
}

void UILabel::OnSettle() {
  const auto [ownWidth, ownHeight] = followsContent();
  TextLayout::Options options{.fontSize = _fontSize, .spacing = _spacing, .ellipsis = _ellipsis};
  // A side that follows the text sets no limit for it. With `ResizeHeight` the width limits the
  // lines, and a text 46.3 units high then makes the label 47 high.
  if (!ownWidth) options.room.x = localSize().x;
  if (!ownHeight) options.room.y = localSize().y;
  if (_maxLineCount > 0) options.maxLines = _maxLineCount;

  const GlyphSource glyphs(_font.get());
  const StyledText styled = Styled(_text);
  *_layout = _overflow == Overflow::ShrinkContent ? TextLayout::Shrunk(styled, glyphs, options)
                                                  : TextLayout(styled, glyphs, options);
  const Vector2 size = _layout->size();
  SetDimensions(ownWidth ? WholeUnits(size.x) : width(), ownHeight ? WholeUnits(size.y) : height());
}

std::string UILabel::processedText() const {
  std::string shown;
  for (const TextLayout::Line& line : layout().lines()) {
    // The breaks are written per line, so a wrapped line gets one too. Line breaks of the text
    // itself are skipped below, or they would appear twice.
    if (line.begin > 0) shown += '\n';
    for (const StyledCharacter& character : layout().CharactersOf(line)) {
      if (character.codePoint != U'\n') Text::AppendCodePoint(shown, character.codePoint);
    }
  }
  return shown;
}

Vector2 UILabel::printedSize() const { return layout().size(); }

int UILabel::finalFontSize() const { return layout().fontSize(); }

int UILabel::lineCount() const { return static_cast<int>(layout().lines().size()); }

float UILabel::MeasureWidth(std::string_view text) const {
  return TextLayout(Styled(text), GlyphSource(_font.get()), {.fontSize = _fontSize, .spacing = _spacing}).size().x;
}

void UILabel::MakePixelPerfect() {
  // Laid out without any room to keep to and at the set font size, so neither wrapping nor
  // shrinking plays a part.
  const TextLayout free(Styled(_text), GlyphSource(_font.get()), {.fontSize = _fontSize, .spacing = _spacing});
  SetDimensions(WholeUnits(free.size().x), WholeUnits(free.size().y));
}

Vector2 UILabel::LineOrigin(size_t line) const {
  const TextLayout& text = layout();
  const Rect area = localRect();
  // The share of the spare room that goes to the left of a line and below the text. In an area
  // from 0 to 100, a text 40 high with a lean of 0.5 has its top at 60 * 0.5 + 40 = 70.
  Vector2 lean = pivotOffset();
  if (_alignment == Alignment::Left) lean.x = 0;
  if (_alignment == Alignment::Center) lean.x = 0.5F;
  if (_alignment == Alignment::Right) lean.x = 1;
  const float top = area.y + (area.height - text.height()) * lean.y + text.height();
  return {area.x + (area.width - text.lines()[line].width) * lean.x, top - static_cast<float>(line) * text.linePitch()};
}

std::optional<std::string> UILabel::GetUrlAtPosition(Vector3 worldPoint) const {
  const Vector2 point = transform().InverseTransformPoint(worldPoint).xy();
  const TextLayout& text = layout();
  const auto size = static_cast<float>(text.fontSize());
  for (size_t line = 0; line < text.lines().size(); ++line) {
    const Vector2 origin = LineOrigin(line);
    for (const TextLayout::Placed& character : text.CharactersOf(text.lines()[line])) {
      // The character spacing belongs to the cell, so a link has no dead gaps between its letters.
      // The cell is one font size high, so extra line spacing does not react.
      const Rect cell{origin.x + character.x, origin.y - size, character.advance + _spacing.x, size};
      if (character.link >= 0 && cell.Contains(point)) return text.links()[character.link];
    }
  }
  return std::nullopt;
}

size_t UILabel::CaretOffsetAt(Vector2 localPoint) const {
  const TextLayout& text = layout();
  const int lastLine = lineCount() - 1;
  const int index = std::clamp(TruncateToInt((LineOrigin(0).y - localPoint.y) / text.linePitch()), 0, lastLine);
  const TextLayout::Line& line = text.lines()[index];
  const float x = localPoint.x - LineOrigin(index).x;
  for (const TextLayout::Placed& character : text.CharactersOf(line)) {
    // The middle of a character decides on which side the caret goes. A line break ends the
    // search, so the caret stays before it and does not slip to the next line.
    if (character.codePoint == U'\n' || x < character.x + character.advance / 2) return character.offset;
  }
  // Beyond a wrapped line, this is the offset of the next line's first character. Offsets count
  // bytes of `text`, codes included, so they are taken from the characters and not from their
  // index.
  return line.end < text.characters().size() ? text.characters()[line.end].offset : _text.size();
}

Rect UILabel::CaretRect(size_t offset) const {
  const TextLayout& text = layout();
  const auto size = static_cast<float>(text.fontSize());
  Vector2 top;
  for (size_t line = 0; line < text.lines().size(); ++line) {
    // Starting `top` afresh on each line puts a caret at the end of the text on the last line,
    // even when that line is empty.
    const Vector2 origin = top = LineOrigin(line);
    for (const TextLayout::Placed& character : text.CharactersOf(text.lines()[line])) {
      // An offset inside a formatting code has no character of its own and gets the next one that
      // is laid out.
      if (character.offset >= offset) return {origin.x + character.x, origin.y - size, 0, size};
      top.x = origin.x + character.x + character.advance;
    }
  }
  return {top.x, top.y - size, 0, size};
}

// The inverse of the root's units per pixel: 720 units on a screen 1440 pixels high give 2.
// Without a root, a unit counts as a pixel.
float UILabel::PixelDensity() const {
  const Handle<UIRoot> top = root();
  return top ? 1 / top->pixelSizeAdjustment() : 1;
}

bool UILabel::IsFillStale() const {
  return _pixelGrid != PixelDensity() || _glyphVersion != GlyphSource(_font.get()).version();
}

UIPaint UILabel::OnFill(UIGeometry& geometry) {
  const GlyphSource glyphs(_font.get());
  UIPaint paint = glyphs.paint();
  _pixelGrid = PixelDensity();
  // Noted before any glyph is asked for, because asking can change the version. If it does, quads
  // made so far may point at void pictures; the older number kept here then makes `IsFillStale`
  // report this fill too.
  _glyphVersion = glyphs.version();
  for (size_t line = 0; line < layout().lines().size(); ++line) FillLine(geometry, line);
  ApplyEffect(geometry);
  if (glyphs.version() != _glyphVersion) VoidEarlierFills();
  return paint;
}

void UILabel::FillLine(UIGeometry& geometry, size_t line) const {
  const GlyphSource glyphs(_font.get());
  const TextLayout& text = layout();
  const auto size = static_cast<float>(text.fontSize());
  const Vector2 origin = LineOrigin(line);
  const float baseline = Snap(origin.y - glyphs.Baseline(size), _pixelGrid);
  const float lineEnd = origin.x + text.lines()[line].width;
  const auto above = [&](float rise) { return baseline + Snap(size * rise, _pixelGrid); };

  const auto characters = text.CharactersOf(text.lines()[line]);
  for (size_t i = 0; i < characters.size(); ++i) {
    const TextLayout::Placed& character = characters[i];
    const Color color = character.ignoresTint ? character.color : character.color * tint();
    // Snapped from the exact position each time, so rounding errors do not add up along the line.
    const float left = Snap(origin.x + character.x, _pixelGrid);

    Glyph glyph = glyphs.GlyphOf(character, size, _pixelGrid);
    glyph.area.x += left;
    glyph.area.y += above(character.superscript ? kSuperscriptRise : character.subscript ? kSubscriptRise : 0);
    if (glyph.area.width > 0) geometry.push_back(UIQuad::Of(glyph.area, glyph.uv, color));

    const auto addRule = [&](float rise) {
      const std::optional<Vector2> solid = glyphs.solidUv();
      // A rule reaches to the snapped start of the next character, where that one's rule begins,
      // so an underline has no gaps or overlaps. The last one stops at the line's end.
      const float next = i + 1 < characters.size() ? origin.x + characters[i + 1].x : lineEnd;
      const Rect rule{left, above(rise), Snap(std::min(next, lineEnd), _pixelGrid) - left,
                      SnapVisibly(size * kRuleThickness, _pixelGrid)};
      // The picture area has no size, so the whole rule takes its colour from one spot. Fonts of
      // pictures have no such spot and get no rules.
      if (solid && rule.width > 0) geometry.push_back(UIQuad::Of(rule, {solid->x, solid->y, 0, 0}, color));
    };
    if (character.underline) addRule(kUnderlineRise);
    if (character.strike) addRule(kStrikeRise);
  }
}

// Copies every quad present, rules included, once for each direction: 100 quads with `Outline`
// become 500. It must therefore run after all lines are filled.
void UILabel::ApplyEffect(UIGeometry& geometry) const {
  const Vector2 distance{SnapVisibly(_effectDistance.x, _pixelGrid), SnapVisibly(_effectDistance.y, _pixelGrid)};
  UIGeometry behind;
  for (const Vector2 direction : DirectionsOf(_effect)) {
    for (UIQuad quad : geometry) {
      for (Vector2& point : quad.points) point += distance * direction;
      // The effect fades with the text: an effect alpha of 0.8 behind a quad of 0.5 gives 0.4.
      quad.color = _effectColor * Color{1, 1, 1, quad.color.a};
      behind.push_back(quad);
    }
  }
  // Put in front of the text's own quads, so that these are drawn over them. Collecting the copies
  // apart keeps the loops from changing the list they walk and from copying copies.
  geometry.insert(geometry.begin(), behind.begin(), behind.end());
}

}  // namespace motte
