/*
 * Moves the rig once per late step in a fixed order: the target along its glide, the body after
 * the target, the neck, then the camera. The order matters, because the neck works from the body's
 * new position and from `_curCameraPos`, which the body step writes. Force requests are only flags
 * until that step: the body and the neck each consume their own and swap the frame time for
 * `kForcedStep`. A locked rig, or one without a target, returns before the flags are touched, so
 * requests stay pending.
 */
#include "worldmap/city/rig/CameraControler.h"

#include <cmath>

#include "host/render/Camera.h"
#include "host/scene/Clock.h"
#include "host/scene/SceneObject.h"

namespace motte {
namespace {

/// `position` turned by `degrees` about `axis` through `center`.
Vector3 RotateRound(Vector3 position, Vector3 center, Vector3 axis, float degrees) {
  return center + Quaternion::AngleAxis(degrees, axis) * (position - center);
}

/// Turns the object towards the point; a point on the object leaves it as it is.
void Face(Transform& object, Vector3 point) {
  if (Normalized(point - object.position()) != Vector3{}) object.LookAt(point);
}

}  // namespace

void CameraControler::OnCreate() {
  _lookObj = transform().Find("CameraNeck");
  if (const Handle<Camera> camera = sceneObject().GetComponentInChildren<Camera>(Inactive::Include)) {
    _mainCameraObj = &camera->transform();
  }
  _moveToTarget = OUT_POINT;
  if (!lookAtTarget) return;
  // The offset is taken only here, so a target assigned later is followed at the offset from the
  // first one.
  _relCameraPos = _curCameraPos = transform().position() - lookAtTarget->position();
  Face(transform(), lookAtTarget->position());
}

void CameraControler::OnDestroy() {
  lookAtTarget = {};
  lookAtDir = {};
  onCameraEvent = nullptr;
  onForceUpdate = nullptr;
}

Vector3 CameraControler::GetCurLookAtPosition() const { return lookAtTarget->position(); }

void CameraControler::OnLateFrame() {
  if (!lookAtTarget || isLock) return;
  const float deltaTime = Clock::unscaledDeltaTime();
  // Read before the steps, because each step clears its own flag.
  const bool isForced = _isForceUpdatePos || _isForceUpdateNeck;
  StepBody(deltaTime);
  StepNeck(deltaTime);
  StepCamera(deltaTime);
  if (isForced) onForceUpdate();
}

void CameraControler::StepBody(float deltaTime) {
  const bool isForced = std::exchange(_isForceUpdatePos, false);
  // With `moveSmooth` 3 the factor is 999999 × 3, clamped to 1, so the Lerp lands on its end.
  const float step = isForced ? kForcedStep : deltaTime;
  // The glide goes first, so the body follows the target's new place; it runs with `isOnlyLook`
  // too.
  Glide(step);
  if (isOnlyLook) return;

  const Vector3 center = lookAtTarget->position();
  Vector3 desired = center + _relCameraPos;
  if (isAutoRotation) {
    // A forced step leaves the sway clock alone: the sway goes on from where it was.
    if (!isForced) _autoRotationTimeCount += deltaTime;
    // With scale 1 and speed 1 the sway peaks at 1 degree after about 1.57 s and repeats every
    // 6.28 s. It turns the fixed `_relCameraPos`, so angles do not add up.
    const float angle = autoRotationScale * std::sin(_autoRotationTimeCount * autoRotationSpeed);
    desired = RotateRound(desired, center, {0, 1, 0}, angle);
    _curCameraPos = desired - center;
  }
  transform().SetPosition(Lerp(transform().position(), desired, step * moveSmooth));
  // Looks along the swayed offset, not at the target itself, so a body that lags behind does not
  // turn.
  if (isAutoRotation) Face(transform(), transform().position() - _curCameraPos);
}

void CameraControler::Glide(float deltaTime) {
  if (_moveToTarget == OUT_POINT) return;
  const Vector3 at = Lerp(lookAtTarget->position(), _moveToTarget, deltaTime * lookAtTargetMoveSmooth);
  // Each step covers a share of what is left and would hardly ever arrive, hence the snap.
  if (Distance(at, _moveToTarget) <= endDistanceCheck) {
    lookAtTarget->SetPosition(_moveToTarget);
    _moveToTarget = OUT_POINT;
  } else {
    lookAtTarget->SetPosition(at);
  }
}

void CameraControler::StepNeck(float deltaTime) {
  const float step = std::exchange(_isForceUpdateNeck, false) ? kForcedStep : deltaTime;
  if (!_lookObj) return;
  Transform& neck = *_lookObj;
  if (!lookAtDir) {
    neck.SetLocalRotation(Quaternion::Lerp(neck.localRotation(), {}, step * dirSmooth));
    if (isOnlyLook) return;
    const Vector3 looked = transform().InverseTransformPoint(transform().position() - _curCameraPos);
    // In the rig's space: a point 10 ahead with `zoom` 0.3 puts the neck 3 ahead.
    neck.SetLocalPosition(Lerp(neck.localPosition(), looked * zoom, step * zoomSmooth));
    return;
  }
  const Vector3 point = lookAtDir->position() + lookAtOffset;
  if (!isOnlyLook) {
    const Vector3 looked = transform().InverseTransformPoint(point);
    neck.SetLocalPosition(Lerp(neck.localPosition(), looked * zoom, step * zoomSmooth));
  }
  const Vector3 toPoint = point - neck.position();
  // A neck standing on the point, as `zoom` 1 brings about, has no direction to turn to and keeps
  // its rotation.
  if (Normalized(toPoint) == Vector3{}) return;
  neck.SetRotation(Quaternion::Lerp(neck.rotation(), Quaternion::LookRotation(toPoint), step * dirSmooth));
}

void CameraControler::StepCamera(float deltaTime) const {
  if (!_mainCameraObj) return;
  Transform& camera = *_mainCameraObj;
  camera.SetLocalRotation(
      Quaternion::Lerp(camera.localRotation(), Quaternion::Euler(cameraRotation), rotationSmooth * deltaTime));
}

}  // namespace motte
