#pragma once

#include "host/anim/GivenPose.h"
#include "host/scene/Component.h"

namespace motte::inline host {

/// Secondary motion for a bone: a tail, a strand of hair, a flap of cloth. The bone's tip, `length` metres along its
/// local +y, is a mass on a damped spring that pulls it to where the given pose holds it; when the bone is carried
/// along the tip lags behind, and the bone turns towards the tip. It runs late in the frame, after animation, on the
/// scaled clock.
class SpringBone final : public Component {
 public:
  /// Puts the tip at rest where the given pose holds it.
  void ResetTip();
  /// In world space.
  Vector3 tipPosition() const { return _tip; }

  /// Metres from the bone's origin to its tip.
  float length = 0.3F;
  /// Pull of the spring, per second squared: higher is stiffer.
  float stiffness = 60;
  /// Loss of the tip's speed, per second.
  float damping = 8;
  /// Metres a second squared, in world space, that the tip feels besides the spring.
  Vector3 gravity;

 private:
  void OnEnable() override { _resting = false; }
  void OnDisable() override;
  void OnLateFrame() override;

  Vector3 givenTip(Quaternion givenWorld) const;

  GivenPose _pose;
  Vector3 _tip, _velocity;
  bool _resting = false;
};

}  // namespace motte::inline host
