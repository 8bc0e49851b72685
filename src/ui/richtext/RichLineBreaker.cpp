/*
 * Lays the stretches from `RichMarkup::Split` out from left to right, with a pen that moves by the
 * width of each piece. `AddPiece` cuts a stretch at its emoji, `AddText` cuts the text between
 * them where the row is full, and `Append` puts the results at the end of the shared piece list.
 * Starting a row only closes the current one; its line is added when something comes to it, so a
 * wrap at the very end leaves no empty line.
 */
#include "ui/richtext/RichLineBreaker.h"

#include <climits>

#include "host/core/Text.h"
#include "ui/richtext/RichLabelManager.h"
#include "ui/richtext/RichMarkup.h"

namespace motte {
namespace {

/// Tells the scripts that wrap at spaces: by the low byte of the first UTF-16 unit, and by the lack of Han characters.
bool WrapsAtSpaces(std::string_view text) {
  const std::u16string units = Text::ToUtf16(text);
  const auto isHan = [](char16_t unit) { return unit >= 0x4E00 && unit <= 0x9FBB; };
  // `front` needs a text that is not empty; `AddText` asks only after it has found a space. The
  // low byte lets other alphabets pass as well: "Ж" is 0x0416 and counts as 0x16.
  return (units.front() & 0xFF) < 0x7F && std::ranges::none_of(units, isHan);
}

}  // namespace

Ref<RichLineMap> RichLineBreaker::Break(std::string_view markup, const Options& options) {
  RichLineBreaker breaker(options);
  for (const Ref<RichColorTextVO>& piece : RichMarkup::Split(markup)) breaker.AddPiece(piece);
  // The map is kept, and a cache may hold it for long.
  breaker._lineMap->lines.shrink_to_fit();
  breaker._lineMap->pieces.shrink_to_fit();
  return breaker._lineMap;
}

void RichLineBreaker::AddPiece(const Ref<RichColorTextVO>& piece) {
  // A break has no content, so opening the row here is what gives it a line: "a\n\nb" makes three
  // lines, the middle one empty.
  if (piece->isNewLine) StartRow();
  OpenRow();

  size_t done = 0;
  for (const Pattern::Match& marker : RichLabelManager::emojReg.FindAll(piece->content, kMostEmoji)) {
    Ref<RichEDataVO> emoji = _options.findEmoji(marker.groups[0]);
    // `done` stays where it was, so an unknown marker is placed as text together with what
    // surrounds it.
    if (!emoji) continue;
    emoji->index = marker.start;
    emoji->name = marker.groups[0];
    AddText(piece, done, marker.start);
    AddEmoji(std::move(emoji));
    done = marker.end;
  }
  AddText(piece, done, piece->content.size());
}

void RichLineBreaker::AddEmoji(Ref<RichEDataVO> emoji) {
  const int advance = _options.iconHeight > 0 ? _options.iconHeight : emoji->height;
  // An emoji too wide for any line stays on an empty row, as a new row would have no more room and
  // would leave a blank line behind.
  if (!HasRoomFor(advance) && !isLineEmpty()) StartRow();
  emoji->startX = _tempLen;
  Append(std::move(emoji));
  Advance(advance);
}

void RichLineBreaker::AddText(const Ref<RichColorTextVO>& piece, size_t from, size_t to) {
  while (from < to) {
    const std::string_view rest = std::string_view(piece->content).substr(from, to - from);
    size_t length = FittingLength(rest);
    if (length == rest.size()) return Place(piece, from, to);

    // The first character that does not fit is searched too, so a space just past the edge can end
    // the line: if only "ab" of "ab cd" fits, "ab " stays above and "cd" wraps.
    size_t withNext = length;
    Text::NextCodePoint(rest, withNext);
    const std::string_view overflowing = rest.substr(0, withNext);
    if (const size_t space = overflowing.rfind(' '); space != std::string_view::npos && WrapsAtSpaces(overflowing)) {
      length = space + 1;
    } else if (length == 0 && isLineEmpty()) {
      // Places one character even though it is too wide; otherwise `from` would stand still and
      // the loop would not end.
      length = withNext;
    }
    if (length > 0) Place(piece, from, from + length);
    from += length;
    StartRow();
  }
}

void RichLineBreaker::Place(const Ref<RichColorTextVO>& piece, size_t from, size_t to) {
  const int width = Measure(std::string_view(piece->content).substr(from, to - from));
  Append(RichStringVO{.startIndex = from,
                      .endIndex = to,
                      .otherInfo = piece,
                      .startX = _tempLen,
                      .width = width,
                      .height = _options.fontSize});
  Advance(width);
}

size_t RichLineBreaker::FittingLength(std::string_view text) {
  // The count of characters is doubled from that of the last line until they overflow, and then bisected: the work
  // depends on the length of the line, not on that of the text, and a narrow label measures once a line.
  std::vector<size_t>& ends = _ends;
  ends.assign(1, 0);
  const auto fits = [&](size_t count) { return HasRoomFor(Measure(text.substr(0, ends[count]))); };
  size_t fitting = 0;
  // `ends[n]` is the byte where the first n characters end. If 40 of 100 characters fit, the
  // guesses 16 and 32 fit and 64 does not; bisecting tries 48, 40, 44, 42 and 41 and leaves 40,
  // the first guess for the next line.
  for (size_t guess = _lineLength;; guess *= 2) {
    for (size_t end = ends.back(); ends.size() <= guess && end < text.size(); ends.push_back(end)) {
      Text::NextCodePoint(text, end);
    }
    if (!fits(ends.size() - 1)) break;
    if (ends.back() == text.size()) return text.size();
    fitting = guess;
  }
  for (size_t tooMany = ends.size() - 1; tooMany - fitting > 1;) {
    const size_t middle = (fitting + tooMany) / 2;
    (fits(middle) ? fitting : tooMany) = middle;
  }
  // At least 1, because a guess of 0 would stay 0 when doubled.
  _lineLength = std::max<size_t>(fitting, 1);
  return ends[fitting];
}

int RichLineBreaker::Measure(std::string_view text) {
  // Compares address and length, not characters. That is enough because `Break` keeps all
  // stretches alive until it is done, so no other text takes the same place.
  if (text.data() != _measured.data() || text.size() != _measured.size()) {
    _measured = text;
    _measuredWidth = _options.measure(text);
  }
  return _measuredWidth;
}

void RichLineBreaker::Advance(int width) {
  // Added in 64 bits and clamped, so that very wide pieces cannot overflow the pen and a negative
  // width cannot move it below 0.
  _tempLen = static_cast<int>(std::clamp<int64_t>(int64_t{_tempLen} + width, 0, INT_MAX));
}

void RichLineBreaker::Append(RichPiece piece) {
  OpenRow();
  _lineMap->pieces.push_back(std::move(piece));
  // Only the last line grows, which keeps the runs of the lines adjacent and in order.
  _lineMap->lines.back().end = _lineMap->pieces.size();
}

void RichLineBreaker::OpenRow() {
  if (std::exchange(_isRowOpen, true)) return;
  const size_t end = _lineMap->pieces.size();
  _lineMap->lines.push_back({.begin = end, .end = end});
}

bool RichLineBreaker::isLineEmpty() const {
  return !_isRowOpen || _lineMap->lines.back().begin == _lineMap->lines.back().end;
}

void RichLineBreaker::StartRow() {
  _isRowOpen = false;
  _tempLen = 0;
}

}  // namespace motte
