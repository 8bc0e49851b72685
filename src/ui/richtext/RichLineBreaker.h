#pragma once

#include <functional>
#include <optional>

#include "ui/richtext/RichLineMap.h"

namespace motte {

/// Breaks one rich text into lines: after a space where the script has spaces, else at the character that does not fit.
/// The space at a wrap stays on the upper line, and what is wider than a whole line gets a line of its own.
class RichLineBreaker {
 public:
  /// The emoji markers of a stretch beyond these are plain text.
  static constexpr size_t kMostEmoji = 98;

  struct Options {
    int width = 0;
    int fontSize = 0;
    /// When above 0, the room that every emoji takes.
    int iconHeight = 0;
    /// The width of a text on one line.
    std::function<int(std::string_view text)> measure;
    /// Nothing for a marker that is no emoji.
    std::function<std::optional<RichEDataVO>(std::string_view marker)> findEmoji;
  };

  static Ref<RichLineMap> Break(std::string_view markup, const Options& options);

 private:
  explicit RichLineBreaker(const Options& options) : _options(options) {}

  void AddPiece(const Ref<RichColorTextVO>& piece);
  void AddEmoji(RichEDataVO emoji);
  /// Bytes `from` to `to` of the piece's content, over as many lines as they take.
  void AddText(const Ref<RichColorTextVO>& piece, size_t from, size_t to);
  void Place(const Ref<RichColorTextVO>& piece, size_t from, size_t to);
  /// The length of the longest start of the text that fits on the current line, in bytes.
  size_t FittingLength(std::string_view text) const;
  bool HasRoomFor(int width) const { return int64_t{_tempLen} + width <= _options.width; }
  void Advance(int width);
  bool isLineEmpty() const;
  void StartRow();

  const Options& _options;
  Ref<RichLineMap> _lineMap = New<RichLineMap>();
  /// The pen's place on the current row.
  int _tempLen = 0;
  int _row = 0;
};

}  // namespace motte
