#pragma once

#include <array>

#include "host/scene/Component.h"

namespace motte::inline host {
class Camera;
}  // namespace motte::inline host

namespace motte {

/// Moves the city's orthographic main camera: one finger or the mouse drags the view, with an eased follow and a
/// glide after release; two fingers pinch and the wheel zooms between `minFov` and `maxFov`. The camera's local
/// position stays in a rectangle that grows as the view zooms in. Screen positions are pixels, the rest world units.
class SceneMove : public Component {
 public:
  /// 1 when the new pair of points lies farther apart than the old pair, -1 when nearer, 0 when just as far.
  static int IsEnlarge(Vector2 oP1, Vector2 oP2, Vector2 nP1, Vector2 nP2);
  bool isCanMove() const { return true; }
  /// One step of the glide's decay: `slowDown` toward zero below a magnitude of 10, else divided by `speed`.
  float SlowDown(float sp) const;
  /// Moves the camera's follow target by `v` (world units a second) over this frame, inside the bounds of the
  /// current size, and eases the camera toward it.
  void moveToVector(Vector3 v);

  /// Without it the view only pans sideways and does not zoom.
  bool isMoveY = true;
  /// Divides each component of a glide of 10 units a second or more, once a frame.
  float speed = 3;
  /// Taken off each component of a slower glide once a frame; a component within it stops.
  float slowDown = 0.3F;
  /// Pixels a frame that the pointer must move for a drag to move the view.
  float minMove = 0.1F;
  float minFov = 6;
  float maxFov = 9;
  /// Size per unit of the wheel's axis, which moves 0.1 a notch.
  float sensitivity = 10;
  /// -1, or the current size, stops zooming.
  float lastview = 0;
  /// The bounds of the camera's local position at size `maxField`.
  float minX = -6;
  float maxX = 23.2F;
  float minY = -50;
  float maxY = -40.3F;
  float maxField = 7;
  /// Seconds.
  float smoothTime = 0.02F;
  /// A drag is in progress.
  bool mousePressStatus = false;
  /// No glide is running.
  bool isMoveEnd = true;
  Vector3 lastPosition;
  /// World units a second.
  Vector3 moveVector;
  /// The two fingers at the last step of the pinch.
  Vector2 oldPosition1;
  Vector2 oldPosition2;
  /// The change of size that the pinch has asked for and the zoom has not yet made.
  float distance = 5;
  /// The pinch made a step during this contact.
  bool flag = false;
  Vector3 cameraVelocity;

  /// The player is dragging or pinching the view.
  static inline bool isMove = false;
  /// Two or more touches are down in this frame, so none of them is a click on a building.
  static inline bool isTouchTwo = false;

 protected:
  void OnFirstFrame() override;
  void OnDisable() override;

 private:
  void OnFrame() override;
  void Pinch(float size);
  void Zoom(Camera& camera, float size);
  void DragOrGlide(const Camera& camera);
  void PressAndRelease();

  /// The fingers that the pinch measured last, so that a new pair starts from where it came down.
  std::array<int, 2> _pinchFingers{-1, -1};
};

}  // namespace motte
