#pragma once

#include "app/threading/ThreadMonoBehavior.h"

namespace motte::inline host {
class Camera;
}  // namespace motte::inline host

namespace motte {

/// Keeps the fog layer, its object, a fixed distance in front of a camera. Main thread only.
class FogFollowCamera : public ThreadMonoBehavior {
 public:
  /// Moves the object to `zOffset` units in front of `FollowCamera` along z, and leaves its x and y.
  void CustomUpdate() override;

  Handle<Camera> FollowCamera;
  /// World units.
  int zOffset = 10;
};

}  // namespace motte
