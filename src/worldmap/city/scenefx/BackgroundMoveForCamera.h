#pragma once

#include "host/core/Maths.h"
#include "host/scene/Component.h"

namespace motte {

/// Moves two background layers with its object, normally the camera: across by their own rates, in depth one to one.
class BackgroundMoveForCamera : public Component {
 public:
  Handle<Transform> background1;
  Handle<Transform> background2;
  /// Where the layers rest while the object is at `cameraSourcePosition`.
  Vector3 sourcePosition1;
  Vector3 sourcePosition2;
  Vector3 cameraSourcePosition;
  /// How far a layer moves in x and y for each unit that the object moves.
  Vector2 moveRate1;
  Vector2 moveRate2;

 private:
  void OnFrame() override;
};

}  // namespace motte
