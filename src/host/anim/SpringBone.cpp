/*
 * Simulates a bone's tip as a point mass in world space and turns the bone to aim at it. A late
 * frame reads the given pose, steps `_velocity` and `_tip` towards that pose's tip, then applies
 * the turned rotation through `_pose`. While `_resting` is false, the next late frame places the
 * tip afresh before simulating.
 */
#include "host/anim/SpringBone.h"

#include <algorithm>
#include <cmath>

#include "host/scene/Clock.h"

namespace motte::inline host {
namespace {

/// The step of the spring, in seconds: short enough to stay stable with stiff springs at a low frame rate.
constexpr float kMaxStep = 1.0F / 120;

/// The shortest turn that takes the unit vector `from` onto the unit vector `to`.
Quaternion TurnBetween(Vector3 from, Vector3 to) {
  const float dot = Dot(from, to);
  // Opposite vectors have a cross product near zero and 1 + dot near 0, so the axis must be picked
  // by hand.
  if (dot < -0.99999F) {
    const Vector3 side = std::abs(from.x) < 0.9F ? Vector3{1, 0, 0} : Vector3{0, 1, 0};
    return Quaternion::AngleAxis(180, Normalized(Cross(from, side)));
  }
  const Vector3 axis = Cross(from, to);
  const Vector4 raw{axis.x, axis.y, axis.z, 1 + dot};
  const Vector4 unit = raw / Length(raw);
  return {unit.x, unit.y, unit.z, unit.w};
}

}  // namespace

void SpringBone::ResetTip() {
  const Transform& self = transform();
  _tip = givenTip(WorldRotation(self, _pose.Read(self)));
  _velocity = {};
  _resting = true;
}

Vector3 SpringBone::givenTip(Quaternion givenWorld) const {
  return transform().position() + givenWorld * Vector3{0, std::max(length, 0.0F), 0};
}

void SpringBone::OnLateFrame() {
  Transform& self = transform();
  const Quaternion given = WorldRotation(self, _pose.Read(self));
  if (!_resting) ResetTip();
  const Vector3 goal = givenTip(given), origin = self.position();
  const float seconds = Clock::deltaTime();
  // A frame of 0.02 s gives ceil(2.4) = 3 steps. A delta of zero still gives one step, which moves
  // nothing, and beyond 64/120 s the steps grow longer than `kMaxStep`.
  const int steps = std::clamp(static_cast<int>(std::ceil(seconds / kMaxStep)), 1, 64);
  const float step = seconds / static_cast<float>(steps);
  for (int i = 0; i < steps; ++i) {
    const Vector3 pull = (goal - _tip) * std::max(stiffness, 0.0F) - _velocity * std::max(damping, 0.0F) + gravity;
    _velocity = _velocity + pull * step;
    _tip = _tip + _velocity * step;
  }
  const Vector3 restDirection = given * Vector3{0, 1, 0};
  Vector3 direction = Normalized(_tip - origin);
  if (direction == Vector3{}) direction = restDirection;
  // The spring may stretch or shorten the distance, so the tip is put back at the bone's length;
  // `_velocity` stays as it was.
  _tip = origin + direction * std::max(length, 0.0F);
  _pose.Apply(self, TurnBetween(restDirection, direction) * given);
}

void SpringBone::OnDisable() {
  Transform& self = transform();
  self.SetLocalRotation(_pose.Read(self));
  _pose.Forget();
  _resting = false;
}

}  // namespace motte::inline host
