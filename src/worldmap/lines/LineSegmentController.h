#pragma once

#include "app/threading/ThreadMonoBehavior.h"

namespace motte::inline host {
class Camera;
}  // namespace motte::inline host

namespace motte {

/// Keeps the layer of the marching lines, its object, a fixed distance in front of the map's camera. Main thread only.
class LineSegmentController : public ThreadMonoBehavior {
 public:
  /// Moves the object to 5 units in front of `FollowCamera` along z, and leaves its x and y.
  void CustomUpdate() override;

  Handle<Camera> FollowCamera;
};

}  // namespace motte
