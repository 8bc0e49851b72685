/*
 * Turns the object towards its target each late frame, starting from the given pose that
 * `GivenPose` keeps, so that turns do not add up.
 */
#include "host/anim/LookAtController.h"

#include <algorithm>
#include <cmath>

namespace motte::inline host {
namespace {

/// Degrees between two rotations.
float AngleBetween(Quaternion a, Quaternion b) {
  // The sign is dropped because q and -q are one turn. Rounding may push the dot past 1, where
  // `acos` gives NaN.
  const float dot = std::abs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
  return 2 * std::acos(std::min(dot, 1.0F)) / kRadiansPerDegree;
}

}  // namespace

void LookAtController::OnLateFrame() {
  Transform& self = transform();
  const Quaternion given = WorldRotation(self, _pose.Read(self));
  // Writing the given pose back undoes the turn of an earlier frame.
  if (!target) return _pose.Apply(self, given);
  const Vector3 toTarget = target->position() - self.position();
  if (Length(toTarget) < 1e-5F) return _pose.Apply(self, given);
  const Quaternion look = Quaternion::LookRotation(toTarget, up);
  const float angle = AngleBetween(given, look);
  // With 120 degrees to go and a `maxAngle` of 90 this is 0.75; a `weight` of 0.5 then turns 45
  // degrees. An angle of 0 never reaches the division.
  const float reach = angle > std::max(maxAngle, 0.0F) ? std::max(maxAngle, 0.0F) / angle : 1.0F;
  _pose.Apply(self, Quaternion::Slerp(given, look, reach * std::clamp(weight, 0.0F, 1.0F)));
}

void LookAtController::OnDisable() {
  // The given pose comes back, unless something else has moved the object meanwhile.
  Transform& self = transform();
  self.SetLocalRotation(_pose.Read(self));
  _pose.Forget();
}

}  // namespace motte::inline host
