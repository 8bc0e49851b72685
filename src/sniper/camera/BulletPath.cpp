/*
 * Flies a camera along the spline beside this component while the parent object travels from the
 * shot's start to its end. Run places the camera and stores both ends, then either lands at once
 * or starts Fly, which waits a frame, samples the spline and hands the points to a tween. The
 * tween moves the camera, and its update callback calls Step, which moves the parent by flyTime, a
 * clock kept apart from the tween's own.
 */
#include "sniper/camera/BulletPath.h"

#include <fmt/format.h>

#include "host/core/Error.h"
#include "host/scene/Clock.h"
#include "host/scene/SceneObject.h"
#include "host/tween/AnimationCurve.h"
#include "host/tween/Tweens.h"
#include "sniper/camera/BezierSpline.h"

namespace motte {
namespace {

// A camera that stands on its target has no direction to it and keeps its rotation.
void Face(Transform& camera, const Handle<Transform>& lookat) {
  if (lookat && Normalized(lookat->position() - camera.position()) != Vector3{}) camera.LookAt(lookat->position());
}

float Share(const Ref<AnimationCurve>& curve, float time) { return curve ? curve->Evaluate(time) : time; }

}  // namespace

void BulletPath::Run(Handle<Transform> cameraRoot, Handle<Transform> lookat, Vector3 s, Vector3 e, Action func) {
  if (!cameraRoot) throw Error("BulletPath.Run needs a camera root");
  flyTime = 0;
  cameraRoot->SetPosition(s);
  Face(*cameraRoot, lookat);
  start = s;
  end = e;
  // The ends must be stored by now, since Land moves the parent to end.
  if (time <= 0) return Land(cameraRoot, lookat, func);
  StartRoutine(Fly(cameraRoot, lookat, std::move(func)));
}

Routine BulletPath::Fly(Handle<Transform> cameraRoot, Handle<Transform> lookat, Action func) {
  co_await Wait::NextFrame();
  // The camera may have gone during the frame waited.
  if (!cameraRoot) co_return;
  const std::vector<Vector3> points = SamplePath();
  cameraRoot->SetLocalPosition(points.front());

  PathTween::Route route{.points = points, .isLocal = true, .type = PathType::CatmullRom, .resolution = 10};
  const Ref<PathTween> tween = Tweens::Path(*cameraRoot, std::move(route), time);
  if (lookat) tween->SetLookAt(lookat->position());
  if (PathEase == Ease::Unset) {
    tween->SetEaseCurve(Curve ? Curve : [] {
      const Ref<AnimationCurve> linear = New<AnimationCurve>();
      linear->AddKey(0, 0, 1, 1);
      linear->AddKey(1, 1, 1, 1);
      return linear;
    }());
  } else {
    tween->SetEase(PathEase);
  }
  // Real time, whatever the scale does during the flight.
  tween->isTimeScaleIndependent = true;
  tween->target = Value(this);
  tween->onUpdate = {this, [this, cameraRoot, lookat] { Step(cameraRoot, lookat); }};
  tween->onComplete = {this, [func] { func(); }};
}

std::vector<Vector3> BulletPath::SamplePath() const {
  const Handle<BezierSpline> spline = GetComponent<BezierSpline>();
  if (!spline) throw Error(fmt::format("{} has no BezierSpline to fly along", ToString()));
  Transform& self = transform();
  const Vector3 standing = self.position();
  // A missing spline throws before this move, so that failure leaves the object where it stood.
  self.SetPosition({});
  std::vector<Vector3> points;
  points.reserve(kSamples);
  for (int sample = 0; sample < kSamples; ++sample) {
    // The cast keeps the division in floats: sample 3 gives 0.3, where whole numbers would give 0.
    points.push_back(self.InverseTransformPoint(spline->GetPoint(static_cast<float>(sample) / kSamples)));
  }
  self.SetPosition(standing);
  return points;
}

void BulletPath::Step(const Handle<Transform>& cameraRoot, const Handle<Transform>& lookat) {
  flyTime += Clock::unscaledDeltaTime();
  // The last frame can overshoot: 3.02 seconds flown of 3 counts as 1.
  MoveParent(std::min(flyTime / time, 1.0F));
  if (!RotateCamera && cameraRoot) Face(*cameraRoot, lookat);
}

void BulletPath::MoveParent(float share) {
  const Handle<Transform> parent = transform().parent();
  if (parent) parent->SetPosition(Lerp(start, end, Share(BulletCurve, share)));
}

void BulletPath::Land(const Handle<Transform>& cameraRoot, const Handle<Transform>& lookat, const Action& func) {
  // SamplePath would throw without a spline; here the camera then stays where Run put it.
  if (GetComponent<BezierSpline>()) cameraRoot->SetLocalPosition(SamplePath().back());
  MoveParent(1);
  if (!RotateCamera) Face(*cameraRoot, lookat);
  func();
}

}  // namespace motte
