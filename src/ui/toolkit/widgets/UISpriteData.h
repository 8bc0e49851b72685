#pragma once

#include <string>

#include "host/core/Maths.h"
#include "host/core/Object.h"

namespace motte {

/// One picture of an atlas, in pixels of the full-resolution texture, counted from its top left.
class UISpriteData : public Object {
 public:
  Vector2 size() const { return {static_cast<float>(width), static_cast<float>(height)}; }
  /// Left, bottom, right and top.
  Vector4 border() const {
    return {static_cast<float>(borderLeft), static_cast<float>(borderBottom), static_cast<float>(borderRight),
            static_cast<float>(borderTop)};
  }

  std::string name;
  int x = 0, y = 0, width = 0, height = 0;
  /// What keeps its size when the sprite is sliced.
  int borderLeft = 0, borderRight = 0, borderTop = 0, borderBottom = 0;
};

}  // namespace motte
