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
    /// A new one; empty for a marker that is no emoji.
    std::function<Ref<RichEDataVO>(std::string_view marker)> findEmoji;
  };

  static Ref<RichLineMap> Break(std::string_view markup, const Options& options);

 private:
  explicit RichLineBreaker(const Options& options) : _options(options) {}

  void AddPiece(const Ref<RichColorTextVO>& piece);
  void AddEmoji(Ref<RichEDataVO> emoji);
  /// Bytes `from` to `to` of the piece's content, over as many lines as they take.
  void AddText(const Ref<RichColorTextVO>& piece, size_t from, size_t to);
  void Place(const Ref<RichColorTextVO>& piece, size_t from, size_t to);
  /// The length of the longest start of the text that fits on the current line, in bytes.
  size_t FittingLength(std::string_view text);
  /// Measures a view into a stretch; the same view again is not measured again.
  int Measure(std::string_view text);
  bool HasRoomFor(int width) const { return int64_t{_tempLen} + width <= _options.width; }
  void Advance(int width);
  /// Puts the piece on the current row, at its right end.
  void Append(RichPiece piece);
  /// Gives the current row its line, once.
  void OpenRow();
  bool isLineEmpty() const;
  void StartRow();

  const Options& _options;
  Ref<RichLineMap> _lineMap = New<RichLineMap>();
  /// The pen's place on the current row.
  int _tempLen = 0;
  /// The current row has a line, the last of the map. A row gets one once a stretch or a piece comes to it.
  bool _isRowOpen = false;
  /// The characters of the last line that was full, to try first on the next.
  size_t _lineLength = 16;
  std::string_view _measured;
  int _measuredWidth = 0;
  /// The ends of the characters that `FittingLength` tried, in bytes; kept for the next line.
  std::vector<size_t> _ends;
};

}  // namespace motte
