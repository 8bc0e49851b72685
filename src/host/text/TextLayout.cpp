/*
 * Breaks styled text into lines that fit a given room. The constructor measures all characters,
 * then calls `NextLine` until the text ends or no further line is allowed; what is left over is
 * dropped, and an ellipsis may take its place. `_overflows` and `_cutsAWord` record how well it
 * went, and `Shrunk` reads them to search for the largest font size that will do.
 */
#include "host/text/TextLayout.h"

namespace motte::inline host {
namespace {

/// Keeps rounding errors from wrapping a text that has exactly its own width.
constexpr float kTolerance = 0.01F;

/// Of the scripts that put no spaces between words.
bool IsIdeographic(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
         (c >= 0x20000 && c <= 0x3FFFF);
}

// A space allows a break after it whatever follows. Otherwise one side must be ideographic, so
// Latin words stay whole, and "中，" stays together because the comma may not begin a line.
bool CanBreakBetween(char32_t left, char32_t right) {
  constexpr std::u32string_view kNeverFirst = U"，。、；：！？）》」』】”’…,.;:!?)";
  constexpr std::u32string_view kNeverLast = U"（《「『【“‘(";
  if (TextLayout::IsSpace(left)) return true;
  return (IsIdeographic(left) || IsIdeographic(right)) && kNeverFirst.find(right) == std::u32string_view::npos &&
         kNeverLast.find(left) == std::u32string_view::npos;
}

}  // namespace

TextLayout TextLayout::Shrunk(const StyledText& text, const GlyphMeasure& glyphs, Options options) {
  const int fullSize = options.fontSize;
  const auto at = [&](int size) {
    options.fontSize = size;
    return TextLayout(text, glyphs, options);
  };
  // Cutting a word is the lesser evil once the text is down to half its size.
  const auto fits = [&](const TextLayout& layout) {
    // From a full size of 20, a cut word is accepted at 10 and below.
    return !layout._overflows && (!layout._cutsAWord || layout.fontSize() * 2 <= fullSize);
  };

  if (TextLayout full = at(fullSize); fits(full)) return full;
  int fitting = 1;
  // Halves the range between a size taken to fit and one known not to: from 20 it tries 10, then
  // 15 or 5. Size 1 is never tested and is the answer when nothing fits.
  for (int tooLarge = fullSize; tooLarge - fitting > 1;) {
    const int middle = (fitting + tooLarge) / 2;
    (fits(at(middle)) ? fitting : tooLarge) = middle;
  }
  return at(fitting);
}

TextLayout::TextLayout(const StyledText& text, const GlyphMeasure& glyphs, const Options& options)
    : _options(options), _links(text.links) {
  const auto fontSize = static_cast<float>(options.fontSize);
  _characters.reserve(text.characters.size());
  for (const StyledCharacter& character : text.characters) {
    // The position stays 0 until `NextLine` places the character, since it depends on where the
    // line begins.
    _characters.push_back({character, 0, glyphs.Advance(character, fontSize)});
  }

  for (size_t begin = 0;;) {
    const auto count = static_cast<int>(_lines.size()) + 1;
    // The height if one more line followed this one. With a pitch of 20, a font size of 16 and
    // room for 50, one line leaves room for another (36) but two do not (56), so the second is the
    // last.
    const float heightWithAnother = static_cast<float>(count) * linePitch() + fontSize;
    const bool isLast = count >= options.maxLines || heightWithAnother > options.room.y + kTolerance;
    const Line line = _lines.emplace_back(NextLine(begin, glyphs, isLast));
    begin = line.end;
    // A break at the very end opens one more, empty line: "a\n" has two. Empty text has one, so
    // `_lines` is never empty.
    const bool endsInBreak = line.end > line.begin && _characters[line.end - 1].codePoint == U'\n';
    if (isLast || (begin == _characters.size() && !endsInBreak)) break;
  }

  const bool isCutShort = _lines.back().end < _characters.size();
  _characters.resize(_lines.back().end);
  if (isCutShort && options.ellipsis) AddEllipsis(glyphs);
  const Vector2 excess = size() - options.room;
  _overflows = isCutShort || excess.x > kTolerance || excess.y > kTolerance;
}

TextLayout::Line TextLayout::NextLine(size_t begin, const GlyphMeasure& glyphs, bool isLast) {
  size_t breakAt = begin;
  size_t end = begin;
  for (; end < _characters.size(); ++end) {
    Place(end, begin, glyphs);
    const Placed& character = _characters[end];
    if (character.codePoint == U'\n') return {begin, end + 1, InkWidth(begin, end)};
    // The first character is taken even if it is too wide, so each line moves forward. Spaces may
    // hang over the edge without causing a wrap.
    if (end == begin || IsSpace(character.codePoint)) continue;
    if (CanBreakBetween(_characters[end - 1].codePoint, character.codePoint)) breakAt = end;
    if (character.x + character.advance <= _options.room.x + kTolerance) continue;

    if (breakAt == begin) _cutsAWord = true;
    // The last line does not go back to the break but keeps all that fits, since nothing can move
    // to a next line.
    if (breakAt != begin && !isLast) end = breakAt;
    return {begin, end, InkWidth(begin, end)};
  }
  if (end == begin) return {begin, end, 0};
  // Spaces at the end of the text count, as far as there is room for them.
  const float withSpaces = _characters.back().x + _characters.back().advance;
  // With room for 100, ink to 90 and spaces to 110, the width is 100.
  return {begin, end, std::max(InkWidth(begin, end), std::min(withSpaces, _options.room.x))};
}

// Needs the character before it on the line to be placed already, so lines are placed from left to
// right.
void TextLayout::Place(size_t index, size_t lineBegin, const GlyphMeasure& glyphs) {
  Placed& character = _characters[index];
  character.x = 0;
  if (index == lineBegin) return;
  const Placed& previous = _characters[index - 1];
  character.x = previous.x + previous.advance + _options.spacing.x +
                glyphs.Kerning(previous.codePoint, character.codePoint, static_cast<float>(_options.fontSize));
}

float TextLayout::InkWidth(size_t begin, size_t end) const {
  while (end > begin && IsSpace(_characters[end - 1].codePoint)) --end;
  return end > begin ? _characters[end - 1].x + _characters[end - 1].advance : 0;
}

void TextLayout::AddEllipsis(const GlyphMeasure& glyphs) {
  constexpr int kDots = 3;
  Line& line = _lines.back();
  // Copied before anything is removed, so the dots take the style of the last character that was
  // kept.
  Placed dot = _characters.back();
  dot.codePoint = U'.';
  dot.advance = glyphs.Advance(dot, static_cast<float>(_options.fontSize));

  // The dots and their spacing are set aside first: a room of 100 with dots of 4 and a spacing of
  // 1 leaves 85. Characters go until one ends within that, along with spaces and breaks before the
  // dots; if none does, the dots stand alone on the line.
  const float room = _options.room.x - kDots * (dot.advance + _options.spacing.x);
  for (; _characters.size() > line.begin; _characters.pop_back()) {
    const Placed& last = _characters.back();
    if (last.codePoint != U'\n' && !IsSpace(last.codePoint) && last.x + last.advance <= room) break;
  }
  for (int i = 0; i < kDots; ++i) {
    _characters.push_back(dot);
    Place(_characters.size() - 1, line.begin, glyphs);
  }
  line.end = _characters.size();
  line.width = InkWidth(line.begin, line.end);
}

Vector2 TextLayout::size() const {
  float width = 0;
  for (const Line& line : _lines) width = std::max(width, line.width);
  return {width, height()};
}

}  // namespace motte::inline host
