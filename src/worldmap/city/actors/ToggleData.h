#pragma once

#include "host/core/Object.h"
#include "host/scene/Transform.h"

namespace motte {

/// One dot of a dotted path shrinking away on game time, destroyed once it has shrunk.
class ToggleData : public Object {
 public:
  ToggleData() = default;
  ToggleData(Handle<Transform> dot, float seconds, float fromScale, float toScale)
      : child(std::move(dot)), TotalTime(seconds), FromVal(fromScale), ToVal(toScale) {}

  /// Moves on by a frame of game time.
  void Tick();

  /// Empty once the dot is gone.
  Handle<Transform> child;
  /// In seconds: how long the shrinking lasts.
  float TotalTime = 0;
  /// In seconds: how much of it has passed.
  float LeaveTime = 0;
  /// The uniform scale at the start.
  float FromVal = 0;
  /// The uniform scale at the end.
  float ToVal = 0;
};

}  // namespace motte
