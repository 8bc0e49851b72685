#pragma once

#include <climits>
#include <limits>
#include <span>

#include "host/text/StyledText.h"

namespace motte::inline host {

/// How far characters of some font move the pen, in proportion to the size.
class GlyphMeasure {
 public:
  virtual ~GlyphMeasure() = default;
  virtual float Advance(const StyledCharacter& character, float size) const = 0;
  virtual float Kerning(char32_t left, char32_t right, float size) const = 0;
};

/// A text broken into lines. Lines break after spaces and between Han characters; a word that is wider than a line is
/// cut where it must be.
class TextLayout {
 public:
  static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

  struct Options {
    int fontSize = 20;
    /// At least one line, with at least one character, is always kept.
    Vector2 room{kUnlimited, kUnlimited};
    int maxLines = INT_MAX;
    Vector2 spacing;
    bool ellipsis = false;
  };
  struct Placed : StyledCharacter {
    /// From the start of its line.
    float x = 0;
    float advance = 0;
  };
  struct Line {
    /// Into the characters. A line includes the spaces or the line break that end it.
    size_t begin = 0, end = 0;
    /// Without the spaces at which it was wrapped.
    float width = 0;
  };

  /// The characters that a line may end in, beyond its width.
  static bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == U'\u3000'; }

  /// The layout at the largest size, up to that of the options, at which the text fits.
  static TextLayout Shrunk(const StyledText& text, const GlyphMeasure& glyphs, Options options);

  TextLayout() = default;
  TextLayout(const StyledText& text, const GlyphMeasure& glyphs, const Options& options);

  const std::vector<Line>& lines() const { return _lines; }
  const std::vector<Placed>& characters() const { return _characters; }
  std::span<const Placed> CharactersOf(const Line& line) const {
    return std::span(_characters).subspan(line.begin, line.end - line.begin);
  }
  const std::vector<std::string>& links() const { return _links; }
  int fontSize() const { return _options.fontSize; }
  /// From the top of one line to that of the next.
  float linePitch() const { return static_cast<float>(_options.fontSize) + _options.spacing.y; }
  float height() const { return static_cast<float>(_lines.size()) * linePitch() - _options.spacing.y; }
  Vector2 size() const;

 private:
  /// Lays out the line that starts at `begin`. The last line that there is room for is filled to its end.
  Line NextLine(size_t begin, const GlyphMeasure& glyphs, bool isLast);
  void Place(size_t index, size_t lineBegin, const GlyphMeasure& glyphs);
  /// The right edge of the last character of the range that is not a space.
  float InkWidth(size_t begin, size_t end) const;
  void AddEllipsis(const GlyphMeasure& glyphs);

  Options _options;
  std::vector<Placed> _characters;
  std::vector<Line> _lines;
  std::vector<std::string> _links;
  bool _overflows = false;
  bool _cutsAWord = false;
};

}  // namespace motte::inline host
