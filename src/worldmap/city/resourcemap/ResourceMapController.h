#pragma once

#include "host/scene/Component.h"

namespace motte {

/// On the resource map's root: the player drags the main camera over the background quad "BgQuad", and it glides on
/// for up to two seconds after a release that follows a recent drag. Positions are world units, pointer positions
/// screen pixels.
class ResourceMapController : public Component {
 public:
  /// Ends the glide.
  void ResetSlowData();

  /// The object tagged "MainCamera".
  Handle<SceneObject> mainCamera;
  /// The child "BgQuad", whose events move the camera.
  Handle<SceneObject> bgQuad;
  bool isPressed = false;
  Vector3 lastPosition;
  /// Game time of the last drag step, seconds.
  float lastMoveTime = 0;
  /// The glide is running.
  bool isStartSlow = false;
  /// Seconds of glide left.
  float slowAllTime = 2;
  /// The camera's move in each step.
  float offestX = 0;
  float offestY = 0;
  /// The camera's last local position.
  Vector3 cameraPos;
  /// The camera's local position at start.
  Vector3 initPos;
  /// The camera's local position stays within these.
  float minX = -21.8F;
  float maxX = 21.8F;
  float minY = -5.7F;
  float maxY = 5.3F;

 protected:
  void OnFirstFrame() override;

 private:
  void OnFrame() override;
  void OnPress(bool pressed);
  void OnDrag();
  void MoveCamera();
};

}  // namespace motte
