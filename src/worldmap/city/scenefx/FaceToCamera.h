#pragma once

#include "host/core/Maths.h"
#include "host/scene/Component.h"

namespace motte::inline host {
class Camera;
}  // namespace motte::inline host

namespace motte {

/// Turns its object to face the main camera, or away from it, every `intervalTime` seconds: of unscaled time after the
/// frame's updates, or of the fixed steps' time with `isFixUpdate`.
class FaceToCamera : public Component {
 public:
  /// Takes the main camera again and turns at once.
  void InitData();
  /// Points the object's forward axis at the camera, or away from it, plus `lookAtOffset`; world up. Nothing
  /// without a camera.
  void Turn();

  bool isReverse = false;
  /// Seconds between turns.
  float intervalTime = 2;
  Vector3 lookAtOffset;
  /// Seconds since the last turn.
  float waitTime = 0;
  /// Count the time in the fixed steps, by their length, rather than after the frame's updates.
  bool isFixUpdate = false;
  Handle<Camera> _targetCamera;

 protected:
  void OnCreate() override { InitData(); }
  void OnEnable() override { InitData(); }

 private:
  void OnFixedStep() override;
  void OnLateFrame() override;
  void Wait(float seconds);
};

}  // namespace motte
