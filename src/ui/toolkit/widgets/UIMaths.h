#pragma once

#include "host/scene/SceneObject.h"

namespace motte {

/// The measures and motions that the toolkit's parts share.
class UIMaths {
 public:
  /// The box around the enabled widgets on and below `content`, in the space of `relativeTo`. A panel with a region
  /// below `content` counts as that region. Without any, an empty box at the origin.
  static Bounds WidgetBounds(const Transform& relativeTo, const Transform& content, Inactive inactive = Inactive::Skip);

  /// How far a box must move to lie inside an area or, along an axis where it is the larger, to cover it.
  static Vector2 ConstrainRect(Vector2 min, Vector2 max, Vector2 areaMin, Vector2 areaMax);

  /// The part of the way to its target that a spring covers in that time, whatever the frame rate.
  static float SpringFactor(float strength, float seconds);
  template <class T>
  static T SpringLerp(T from, T to, float strength, float seconds) {
    return Lerp(from, to, SpringFactor(strength, seconds));
  }

  /// From -180 to 180.
  static float WrapAngle(float degrees) { return std::remainder(degrees, 360.0F); }
};

}  // namespace motte
