#pragma once

#include "host/core/Value.h"

namespace motte {

/// One timed change of a shader property.
struct MotionData {
  Value srcValue;
  Value targetValue;
  /// In seconds; 0 or less jumps to the target once the motion begins.
  float needTime = 0;
  /// On the motion's clock: the time of the request plus its delay.
  float motionStartTime = 0;
};

}  // namespace motte
