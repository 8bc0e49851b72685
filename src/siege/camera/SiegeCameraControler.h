#pragma once

#include "host/core/Callback.h"
#include "host/core/Maths.h"
#include "host/scene/Component.h"

namespace motte {

/// The camera rig of the siege: it follows `lookAtTarget` at a fixed offset scaled by `zoom`, while its child
/// "CameraNeck", which holds the camera, turns towards a gaze object. All of it runs on unscaled time, so a slowed
/// battle does not slow the camera. Rates are per second, and each frame's factor is clamped to 0..1.
class SiegeCameraControler : public Component {
 public:
  /// Where a glide ends while none is pending.
  static inline Vector3 OUT_POINT{-1000, -1000, -1000};

  /// Glides the target to the point's x and z, at its own height.
  void PointToPos(Vector3 targetPos);
  void ClearMove() { _moveToTarget = OUT_POINT; }
  /// Nothing when `lookAtDir` is already the gaze object. `isResetSmooth` starts the turn again at the default rates;
  /// an empty handle clears the gaze.
  void SetLookAtDir(Handle<Transform> lookAtDir, bool isResetSmooth);
  /// The same with the turning rate and its growth a frame.
  void SetLookAtDir(Handle<Transform> lookAtDir, float dSmooth, float dAddSpeed);
  /// The target's position in the world.
  Vector3 GetCurLookAtPosition() const;
  /// Ends a pending glide at once and puts the rig where `zoom` wants it; the eased zoom stays as it was.
  void ForceUpdatePosition();
  /// Puts the neck at once where the gaze wants it, facing the gaze object, or back home without one.
  void ForceUpdateLookAtDir();
  /// Where the rig's own animations send their events.
  void OnCameraAnimEvent(const std::string& evtType) { onCameraEvent(evtType); }

  Callback<void(const std::string& evtType)> onCameraEvent;
  float moveSmooth = 3;
  float zoomSmooth = 1;
  /// On the rig's offset from the target.
  float zoom = 1;
  Handle<Transform> lookAtTarget;
  float lookAtTargetMoveSmooth = 0.15F;
  /// In units: a glide this near its end snaps to it.
  float endDistanceCheck = 0.2F;
  /// The neck's turning rate, which grows by `dirAddSpeed` every frame while there is a gaze object.
  float dirSmooth = 1;
  float dirAddSpeed = 0.2F;
  /// Where the neck stands on the line to the gaze object: from 0, at the object, through 0.2, at the rig, to 1, four
  /// times as far behind it.
  float dirZoom = 0.2F;
  float dirZoomSmooth = 0.7F;
  /// Nothing moves.
  bool isLock = false;
  /// The neck turns, and nothing else moves.
  bool isOnlyLook = false;

 private:
  void OnCreate() override;
  void OnLateFrame() override;
  void OnDestroy() override {
    lookAtTarget = {};
    onCameraEvent = nullptr;
  }

  void Glide(float deltaTime);
  /// Places the neck on the line to the gaze object, and turns it that way faster every frame.
  void FollowGaze(float deltaTime);
  /// Eases the neck back to the rig's origin and rotation.
  void ReturnNeck(float deltaTime) const;
  /// The neck's position in the rig for a placement `z` along the line to the gaze object.
  Vector3 NeckPlacement(float z) const;
  /// Turns the neck that far from its rotation towards the gaze object; a gaze object on the neck keeps it as it is.
  void TurnNeck(float factor) const;

  Handle<Transform> _lookAtDir;
  Vector3 _relCameraPos;
  Vector3 _moveToTarget = OUT_POINT;
  Handle<Transform> _lookObj;
  float _curZoom = 1;
  float _curDirZoom = 0.2F;
};

}  // namespace motte
