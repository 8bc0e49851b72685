#pragma once

#include "host/anim/GivenPose.h"
#include "host/core/Handle.h"
#include "host/scene/Component.h"

namespace motte::inline host {

/// Turns its object, a head or an eye, so that its forward axis (+z) points at a target, on top of the pose its
/// animation gives it. It runs late in the frame, after animation.
class LookAtController final : public Component {
 public:
  /// Nothing turns without one.
  Handle<Transform> target;
  /// How far the object turns from its given pose to the target: 0 not at all, 1 all the way.
  float weight = 1;
  /// Degrees that it may turn from its given pose at most.
  float maxAngle = 90;
  /// The world direction that it keeps up.
  Vector3 up{0, 1, 0};

 private:
  void OnLateFrame() override;
  void OnDisable() override;

  GivenPose _pose;
};

}  // namespace motte::inline host
