#pragma once

#include "app/threading/ThreadMonoBehavior.h"

namespace motte::inline host {
class Camera;
}  // namespace motte::inline host

namespace motte {

/// A layer that stays 10 units in front of `FollowCamera`, keeping its own x and y. It moves on the main thread, in
/// the worker base's pass of each frame, and gives the worker nothing.
class WorldMapBattleController : public ThreadMonoBehavior {
 public:
  void CustomUpdate() override;

  Handle<Camera> FollowCamera;
};

}  // namespace motte
