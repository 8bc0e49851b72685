#pragma once

#include "host/core/Maths.h"
#include "host/core/Object.h"

namespace motte {

/// One straight leg of a walker's route.
class MoveTaskItem : public Object {
 public:
  Vector3 fromPos;
  Vector3 toPos;
  /// Which way the walker faces on this leg, in the world.
  Quaternion rotation;
  /// In units a second.
  float speed = 0;
};

}  // namespace motte
