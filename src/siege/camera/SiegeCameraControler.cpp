/*
 * Keeps a camera at a scaled offset from a look-at point and turns a child "neck" towards an
 * optional second point. Calls from outside mostly set goals, and the late pass eases towards them
 * on unscaled time, so it goes on while the game is paused. The `ForceUpdate` methods apply the
 * goals at once.
 */
#include "siege/camera/SiegeCameraControler.h"

#include "host/scene/Clock.h"
#include "host/scene/Transform.h"

namespace motte {

void SiegeCameraControler::OnCreate() {
  _lookObj = transform().Find("CameraNeck");
  _moveToTarget = OUT_POINT;
  _curZoom = zoom;
  _curDirZoom = dirZoom;
  if (!lookAtTarget) return;
  const Vector3 toTarget = lookAtTarget->position() - transform().position();
  _relCameraPos = -toTarget;
  if (Normalized(toTarget) != Vector3{}) transform().SetRotation(Quaternion::LookRotation(toTarget));
}

void SiegeCameraControler::PointToPos(Vector3 targetPos) {
  _moveToTarget = {targetPos.x, lookAtTarget->position().y, targetPos.z};
}

void SiegeCameraControler::SetLookAtDir(Handle<Transform> lookAtDir, bool isResetSmooth) {
  // Setting the same point again changes nothing, so a repeated call does not reset the turning
  // speed that has built up.
  if (lookAtDir == _lookAtDir) return;
  if (isResetSmooth) {
    dirSmooth = 1;
    dirAddSpeed = 0.2F;
  }
  _lookAtDir = lookAtDir;
}

void SiegeCameraControler::SetLookAtDir(Handle<Transform> lookAtDir, float dSmooth, float dAddSpeed) {
  if (lookAtDir == _lookAtDir) return;
  dirSmooth = dSmooth;
  dirAddSpeed = dAddSpeed;
  _lookAtDir = lookAtDir;
}

Vector3 SiegeCameraControler::GetCurLookAtPosition() const { return lookAtTarget->position(); }

void SiegeCameraControler::ForceUpdatePosition() {
  if (_moveToTarget != OUT_POINT) {
    lookAtTarget->SetPosition(_moveToTarget);
    _moveToTarget = OUT_POINT;
  }
  // The offset taken at creation is scaled by `zoom`: 1 keeps the initial distance, 2 doubles it.
  transform().SetPosition(lookAtTarget->position() + _relCameraPos * zoom);
}

void SiegeCameraControler::ForceUpdateLookAtDir() {
  _curDirZoom = dirZoom;
  if (!_lookObj) return;
  if (!_lookAtDir) {
    _lookObj->SetLocalRotation({});
    _lookObj->SetLocalPosition({});
    return;
  }
  // The neck is moved before it is turned, because `TurnNeck` measures the direction from the
  // neck's new position.
  _lookObj->SetLocalPosition(NeckPlacement(dirZoom));
  TurnNeck(1);
}

Vector3 SiegeCameraControler::NeckPlacement(float z) const {
  const Vector3 gaze = transform().InverseTransformPoint(_lookAtDir->position());
  // At 0 the neck sits on the gaze point, at 0.1 halfway there, at 0.2 on the camera's own origin,
  // and beyond that on the far side, up to -4 times the offset at 1.
  return gaze * (1 - 5 * Clamp01(z));
}

void SiegeCameraControler::TurnNeck(float factor) const {
  const Vector3 toGaze = _lookAtDir->position() - _lookObj->position();
  if (Normalized(toGaze) == Vector3{}) return;
  _lookObj->SetRotation(Quaternion::Lerp(_lookObj->rotation(), Quaternion::LookRotation(toGaze), factor));
}

void SiegeCameraControler::Glide(float deltaTime) {
  if (_moveToTarget == OUT_POINT) return;
  const Vector3 at = Lerp(lookAtTarget->position(), _moveToTarget, deltaTime * lookAtTargetMoveSmooth);
  // Easing covers only part of the remaining way each frame, so the last bit is closed with a
  // jump, and `OUT_POINT` marks that no move is pending.
  if (Distance(at, _moveToTarget) < endDistanceCheck) {
    lookAtTarget->SetPosition(_moveToTarget);
    _moveToTarget = OUT_POINT;
  } else {
    lookAtTarget->SetPosition(at);
  }
}

void SiegeCameraControler::OnLateFrame() {
  if (!lookAtTarget || isLock) return;
  const float deltaTime = Clock::unscaledDeltaTime();
  // The look-at point moves first, so the neck and the camera work from this frame's position.
  Glide(deltaTime);
  if (_lookObj && _lookAtDir) {
    FollowGaze(deltaTime);
  } else if (_lookObj) {
    ReturnNeck(deltaTime);
  }
  if (isOnlyLook) return;

  _curZoom = Lerp(_curZoom, zoom, deltaTime * zoomSmooth);
  transform().SetPosition(
      Lerp(transform().position(), lookAtTarget->position() + _relCameraPos * _curZoom, deltaTime * moveSmooth));
}

void SiegeCameraControler::FollowGaze(float deltaTime) {
  if (!isOnlyLook) {
    _curDirZoom = Lerp(_curDirZoom, dirZoom, deltaTime * dirZoomSmooth);
    _lookObj->SetLocalPosition(NeckPlacement(_curDirZoom));
  }
  TurnNeck(deltaTime * dirSmooth);
  // Added once a frame, not scaled by time: from 1 with 0.2, the turn speed is 2 after five
  // frames.
  dirSmooth += dirAddSpeed;
}

void SiegeCameraControler::ReturnNeck(float deltaTime) const {
  _lookObj->SetLocalRotation(Quaternion::Lerp(_lookObj->localRotation(), {}, deltaTime * dirSmooth));
  if (!isOnlyLook) _lookObj->SetLocalPosition(Lerp(_lookObj->localPosition(), Vector3{}, deltaTime * dirZoomSmooth));
}

}  // namespace motte
