#pragma once

#include <span>
#include <string_view>
#include <variant>
#include <vector>

#include "ui/richtext/RichColorTextVO.h"

// A rich text broken into lines. Lengths are UI units, and indices are bytes of the stretch's content.
namespace motte {

/// An emoji on a line.
class RichEDataVO final : public Object {
 public:
  static constexpr int kDefaultSize = 25;

  size_t index = 0;
  /// The marker as it is written.
  std::string name;
  int width = kDefaultSize, height = kDefaultSize;
  int startX = 0, startY = 0;
  std::string baseKey;
  std::string spriteName;
};

/// The part of a stretch that lies on one line.
struct RichStringVO {
  /// A view into the stretch's content, which the piece keeps.
  std::string_view str() const {
    return std::string_view(otherInfo->content).substr(startIndex, endIndex - startIndex);
  }

  size_t startIndex = 0, endIndex = 0;
  Ref<RichColorTextVO> otherInfo;
  int startX = 0, startY = 0;
  int width = 0, height = 0;
};

/// Emoji are few, and kept apart so that a text piece costs no more than it needs.
using RichPiece = std::variant<RichStringVO, Ref<RichEDataVO>>;

/// A line is the run of its map's pieces from `begin` to `end`, from left to right.
struct RichLineVO {
  size_t begin = 0, end = 0;
};

/// Labels and the cache share it, so it does not change once it is made. The pieces of all lines lie in one list, so a
/// line costs a pair of indices and no allocation of its own.
class RichLineMap : public Object {
 public:
  std::span<const RichPiece> PiecesOf(const RichLineVO& line) const {
    return std::span(pieces).subspan(line.begin, line.end - line.begin);
  }

  /// From top to bottom.
  std::vector<RichLineVO> lines;
  std::vector<RichPiece> pieces;
};

}  // namespace motte
