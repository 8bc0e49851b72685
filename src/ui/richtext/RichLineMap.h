#pragma once

#include <map>
#include <variant>
#include <vector>

#include "ui/richtext/RichColorTextVO.h"

// A rich text broken into lines. Lengths are UI units, and indices are bytes of the stretch's content.
namespace motte {

/// An emoji on a line.
struct RichEDataVO {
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
  std::string str;
  size_t startIndex = 0, endIndex = 0;
  Ref<RichColorTextVO> otherInfo;
  int startX = 0, startY = 0;
  int width = 0, height = 0;
};

struct RichLineVO {
  int width = 0, height = 0, index = 0;
  /// From left to right.
  std::vector<std::variant<RichStringVO, RichEDataVO>> list;
};

/// Labels and the cache share it, so it does not change once it is made.
class RichLineMap : public Object {
 public:
  /// By row number. The numbers only give the order, and may have gaps.
  std::map<int, RichLineVO> rows;
};

}  // namespace motte
