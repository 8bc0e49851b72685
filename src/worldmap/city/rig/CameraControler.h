#pragma once

#include <string>

#include "host/core/Callback.h"
#include "host/core/Maths.h"
#include "host/scene/Component.h"

namespace motte {

/// The perspective camera rig of the city's 3D close-ups. Its body follows `lookAtTarget` at the offset it had from it
/// when it was made, swaying slowly around it; its child "CameraNeck" moves `zoom` of the way towards what it looks at
/// and turns to it; and the first camera under the rig eases to `cameraRotation`. Force requests complete the easing
/// on the next late step, then tell `onForceUpdate`. Everything runs on unscaled time. Rates are per second, and each
/// frame's factor is clamped to 0..1.
class CameraControler : public Component {
 public:
  /// Where a glide ends while none is pending.
  static inline Vector3 OUT_POINT{-1000, -1000, -1000};

  /// Cancels a glide.
  void ClearMove() { _moveToTarget = OUT_POINT; }
  /// The target's position in the world.
  Vector3 GetCurLookAtPosition() const;
  /// Glides the target to the point, its height included.
  void PointToPos(Vector3 targetPos) { _moveToTarget = targetPos; }
  /// On the next late step that the rig is unlocked, the body's easing (a glide included) completes at once.
  void ForceUpdatePosition() { _isForceUpdatePos = true; }
  /// On the next late step that the rig is unlocked, the neck's easing completes at once; the camera's own still eases.
  void ForceUpdateLookAtDir() { _isForceUpdateNeck = true; }
  /// Where the rig's own animations send their events.
  void OnCameraAnimEvent(const std::string& evtType) { onCameraEvent(evtType); }

  /// Hears the rig's animation events.
  Callback<void(const std::string& evtType)> onCameraEvent;
  /// Told after a late step that carried out a force request.
  Callback<void()> onForceUpdate;
  /// The glide rate of the target.
  float lookAtTargetMoveSmooth = 0.15F;
  /// The rate at which the body follows.
  float moveSmooth = 3;
  /// The neck's turning rate.
  float dirSmooth = 1;
  /// The rate at which the neck takes its place.
  float zoomSmooth = 1;
  /// The share of the way from the rig to what it looks at where the neck stands: 0 at the rig, 1 on the point.
  float zoom = 0;
  /// Followed by the body.
  Handle<Transform> lookAtTarget;
  /// Looked at by the neck; without it the neck looks straight ahead along the rig.
  Handle<Transform> lookAtDir;
  /// Added to the position of `lookAtDir`.
  Vector3 lookAtOffset;
  /// In degrees: the local rotation that the camera eases to.
  Vector3 cameraRotation;
  /// The camera's turning rate.
  float rotationSmooth = 1;
  /// In units: a glide this near its end snaps to it.
  float endDistanceCheck = 0.2F;
  /// In degrees: how far the body sways either way.
  float autoRotationScale = 1;
  /// In radians a second.
  float autoRotationSpeed = 1;
  /// Nothing moves, and force requests wait.
  bool isLock = false;
  /// Only the neck turns.
  bool isOnlyLook = false;
  /// Sways the body.
  bool isAutoRotation = true;

 private:
  /// Long enough for every easing to complete.
  static constexpr float kForcedStep = 999999;

  void OnCreate() override;
  void OnLateFrame() override;
  void OnDestroy() override;

  /// Moves the target along its glide, and the body after the target.
  void StepBody(float deltaTime);
  void Glide(float deltaTime);
  void StepNeck(float deltaTime);
  void StepCamera(float deltaTime) const;

  Vector3 _relCameraPos;
  Vector3 _curCameraPos;
  Vector3 _moveToTarget = OUT_POINT;
  Handle<Transform> _lookObj;
  Handle<Transform> _mainCameraObj;
  /// In seconds.
  float _autoRotationTimeCount = 0;
  bool _isForceUpdatePos = false;
  bool _isForceUpdateNeck = false;
};

}  // namespace motte
