/*
 * Turns touches, mouse and wheel into panning and zooming of the main camera, in a fixed order
 * each frame. `Pinch()` refreshes the two-finger state and leaves a request in `distance`, which
 * `Zoom()` then spends; dragging or gliding follows only when fewer than two touches are down.
 * `PressAndRelease()` comes last, so a press starts to drag on the next frame, by which time
 * `lastPosition` holds the point of the press. Every change of position goes through
 * `moveToVector()`, which applies the bounds.
 */
#include "worldmap/city/camera/SceneMove.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "host/input/Input.h"
#include "host/render/Camera.h"
#include "host/scene/Clock.h"
#include "host/scene/Transform.h"
#include "lib/util/PredefineUtil.h"
#include "ui/toolkit/events/UICamera.h"

namespace motte {
namespace {

/// The wheel's axis moves a tenth for each notch.
constexpr float kAxisPerNotch = 0.1F;
/// Each frame in which a pinching finger moves asks for this change of size.
constexpr float kPinchStep = 0.1F;
/// Drags move the view this many times slower in the shipped builds.
constexpr float kReleaseDragDivisor = 5;

float SquaredDistance(Vector2 a, Vector2 b) {
  const float x = a.x - b.x, y = a.y - b.y;
  return x * x + y * y;
}

/// Never undefined: a range set upside down gives its lower end.
float Clamp(float value, float low, float high) { return std::max(low, std::min(value, high)); }

Vector3 Divided(Vector3 v, float by) { return {v.x / by, v.y / by, v.z / by}; }

bool IsShippedBuild() {
  const int id = PredefineUtil::RELEASE_ID();
  return PredefineUtil::IS_RELEASE() && (id == 1 || id == 2);
}

bool TouchZero(TouchPhase phase) {
  const std::vector<Touch>& touches = Input::touches();
  return !touches.empty() && touches.front().phase == phase;
}

}  // namespace

int SceneMove::IsEnlarge(Vector2 oP1, Vector2 oP2, Vector2 nP1, Vector2 nP2) {
  // Squared distances order the same way as distances, so no root is needed.
  const float before = SquaredDistance(oP1, oP2), after = SquaredDistance(nP1, nP2);
  return before < after ? 1 : before > after ? -1 : 0;
}

// With the defaults, 12 becomes 4, then 3.7, 3.4 and so on. The caller must stop at magnitudes
// within `slowDown`: a further step would cross zero, and 0 itself would become 0.3.
float SceneMove::SlowDown(float sp) const {
  if (sp > -10 && sp < 10) return sp > 0 ? sp - slowDown : sp + slowDown;
  return sp / speed;
}

void SceneMove::OnFirstFrame() {
  if (isMoveY) return;
  // Replaces whatever horizontal bounds were set on the component.
  minX = -7;
  maxX = 7.1F;
}

void SceneMove::OnDisable() {
  // A camera that no longer runs reports no fingers.
  isMove = false;
  isTouchTwo = false;
}

void SceneMove::OnFrame() {
  const Handle<Camera> camera = Camera::Main();
  if (!camera) return;
  const float size = camera->orthographicSize;
  Pinch(size);
  Zoom(*camera, size);
  if (!isTouchTwo) DragOrGlide(*camera);
  PressAndRelease();
}

void SceneMove::Pinch(float size) {
  const std::vector<Touch>& touches = Input::touches();
  if (touches.size() < 2) {
    distance = 0;
    isTouchTwo = false;
    flag = false;
    _pinchFingers = {-1, -1};
    return;
  }
  isTouchTwo = true;
  isMove = true;
  const Touch &first = touches[0], &second = touches[1];
  // A pair that has just come together is measured from where it came down, not from an earlier contact.
  if (_pinchFingers != std::array{first.fingerId, second.fingerId}) {
    _pinchFingers = {first.fingerId, second.fingerId};
    oldPosition1 = first.position;
    oldPosition2 = second.position;
    return;
  }
  if (first.phase != TouchPhase::Moved && second.phase != TouchPhase::Moved) return;
  const int change = IsEnlarge(oldPosition1, oldPosition2, first.position, second.position);
  // Fingers closing in raise the orthographic size, which shows more of the city; spreading lowers
  // it. The step is the same however far the fingers moved: one spreading frame takes size 7 to
  // 6.9.
  if (change == -1 && size < maxFov) {
    distance += kPinchStep;
    flag = true;
  } else if (change == 1 && size >= minFov) {
    distance -= kPinchStep;
    flag = true;
  }
  oldPosition1 = first.position;
  oldPosition2 = second.position;
}

void SceneMove::Zoom(Camera& camera, float size) {
  if (lastview == -1 || camera.orthographicSize == lastview || !isMoveY) return;
  float wanted = size;
  if (!isTouchTwo) {
    wanted += Input::wheel() * kAxisPerNotch * sensitivity;
  } else if (flag) {
    wanted += distance;
  }
  camera.orthographicSize = Clamp(wanted, minFov, maxFov);
  distance = 0;
  // A move by nothing is still needed: the bounds tighten as the size grows, so zooming out may
  // have to pull the camera back in. It also carries the easing on in frames without a drag or
  // glide.
  moveToVector({});
}

void SceneMove::DragOrGlide(const Camera& camera) {
  const Vector2 pointer = Input::pointerPosition();
  if (!isMoveEnd && mousePressStatus) {
    // Old position minus new, so the view moves against the pointer and the city follows the
    // finger.
    Vector3 drag = lastPosition + Vector3{-pointer.x, -pointer.y, 0};
    if (!isMoveY) drag.y = 0;
    // Cleared before the threshold test, so a pointer held still before release leaves no glide.
    moveVector = {};
    if (std::abs(drag.x) > minMove || std::abs(drag.y) > minMove) {
      moveVector = camera.transform().TransformDirection({drag.x, drag.y, 0});
      moveVector.z = 0;
    }
    // The pixels moved in this frame serve as units a second. A 30 pixel move gives 30, or 6 in a
    // shipped build, but `moveVector` keeps the 30, and the glide starts from that.
    moveToVector(IsShippedBuild() ? Divided(moveVector, kReleaseDragDivisor) : moveVector);
    if (std::abs(moveVector.x) > 0.1F || std::abs(moveVector.y) > 0.1F) isMove = true;
  } else if (!isMoveEnd) {
    const auto decay = [this](float value) { return std::abs(value) <= slowDown ? 0 : SlowDown(value); };
    moveVector = {decay(moveVector.x), decay(moveVector.y), 0};
    if (moveVector.x == 0 && moveVector.y == 0) isMoveEnd = true;
    moveToVector(moveVector);
  }
  lastPosition = {pointer.x, pointer.y, 0};
}

void SceneMove::PressAndRelease() {
  if (Input::ButtonWentDown(0) || TouchZero(TouchPhase::Began)) {
    mousePressStatus = false;
    // A press on the UI starts no drag, but it leaves `isMoveEnd` alone, so a glide already
    // running goes on.
    if (!UICamera::isOverUI()) {
      isMoveEnd = false;
      mousePressStatus = true;
    }
  }
  // A second finger ends the drag, but the view is still being moved until the fingers lift.
  if (isTouchTwo) mousePressStatus = false;
  // `isMoveEnd` stays false after a drag, which sends `DragOrGlide()` into its glide branch from
  // the next frame.
  if (Input::ButtonWentUp(0) || TouchZero(TouchPhase::Ended) || TouchZero(TouchPhase::Canceled)) {
    mousePressStatus = false;
    isMove = false;
  }
}

void SceneMove::moveToVector(Vector3 v) {
  const Handle<Camera> camera = Camera::Main();
  if (!camera) return;
  Transform& view = camera->transform();
  // How far the view is zoomed in past `maxField`; negative when zoomed out. With the defaults,
  // size 6 gives 1 and widens y to -51 to -39.3, while size 9 gives -2 and narrows it to -48 to
  // -42.3.
  const float k = maxField - camera->orthographicSize;
  const Vector3 local = view.InverseTransformDirection(v);
  Vector3 target = view.localPosition() + Vector3{local.x, local.y, 0} * Clock::deltaTime();
  if (isMoveY) {
    target.x = Clamp(target.x, minX - k / 2.5F, maxX + k / 1.5F);
    target.y = Clamp(target.y, minY - k, maxY + k);
  } else {
    target.x = Clamp(target.x, minX, maxX);
  }
  // `SmoothDamp` carries its current speed from call to call in `cameraVelocity`, so that field
  // must persist between frames. The infinite limit leaves the follow speed uncapped.
  view.SetLocalPosition(SmoothDamp(view.localPosition(), target, cameraVelocity, smoothTime,
                                   std::numeric_limits<float>::infinity(), Clock::deltaTime()));
}

}  // namespace motte
