#pragma once

#include <optional>

#include "host/core/Handle.h"

namespace motte::inline host {
class Transform;
}

namespace motte {

class UIRect;

/// Ties one side of a rect to a place on a target: a widget, a panel, or else the target's position.
class AnchorPoint : public Object {
 public:
  /// Without one the side is free.
  Handle<Transform> target;
  /// The place across the target: 0 is its left or bottom, 1 its right or top. Unset, it is the tied side's own.
  std::optional<float> relative;
  /// Added to that place; right and up are positive.
  int absolute = 0;

 private:
  friend class UIRect;

  Handle<Transform> _resolvedTarget;
  Handle<UIRect> _rect;
};

}  // namespace motte
