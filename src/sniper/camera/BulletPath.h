#pragma once

#include <vector>

#include "host/core/Callback.h"
#include "host/core/Maths.h"
#include "host/scene/Component.h"
#include "host/tween/Ease.h"

namespace motte::inline host {
class AnimationCurve;
class PathTween;
}  // namespace motte::inline host

namespace motte {

/// The camera that follows a shot. It sits beside a `BezierSpline`, and the object above it is the one that carries
/// the spline from the shot's start to its end. A flight runs on real time, so slow motion does not slow it.
class BulletPath : public Component {
 public:
  /// Puts `cameraRoot` at `s` facing `lookat`; from the next frame on flies it along the spline for `time` real
  /// seconds while the parent moves from `s` to `e`, then calls `func`. A `time` of 0 or less lands at once.
  void Run(Handle<Transform> cameraRoot, Handle<Transform> lookat, Vector3 s, Vector3 e, Action func);

  /// The flight's length, in real seconds.
  float time = 3;
  /// False turns the camera to the look-at target after every step of the flight.
  bool RotateCamera = false;
  /// Of the camera's way along the path; Unset takes `Curve`.
  Ease PathEase = Ease::Linear;
  /// The camera's share of the way over the share of the time, when `PathEase` is Unset; linear when missing.
  Ref<AnimationCurve> Curve;
  /// The parent's share of the way from start to end over the share of the flight; linear when missing.
  Ref<AnimationCurve> BulletCurve;
  /// Held for the scripts; the flight does not read them.
  bool ShakeAble = false;
  std::vector<Vector3> ShakeInfo;
  /// Real seconds flown.
  float flyTime = 0;
  /// The parent's world positions at the start and the end of the flight.
  Vector3 start, end;

 private:
  static constexpr int kSamples = 10;

  Routine Fly(Handle<Transform> cameraRoot, Handle<Transform> lookat, Action func);
  /// The spline at the fractions 0, 0.1, ..., 0.9, in this object's local space as if it stood at the origin.
  std::vector<Vector3> SamplePath() const;
  void Step(const Handle<Transform>& cameraRoot, const Handle<Transform>& lookat);
  void MoveParent(float share);
  /// The ends of the flight at once, with no tween.
  void Land(const Handle<Transform>& cameraRoot, const Handle<Transform>& lookat, const Action& func);
};

}  // namespace motte
