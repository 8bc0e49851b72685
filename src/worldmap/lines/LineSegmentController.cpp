/*
 * Copies the camera's z plus 5 to the object: a camera at z -10 puts it at -5.
 */
#include "worldmap/lines/LineSegmentController.h"

#include "host/render/Camera.h"
#include "host/scene/Transform.h"

namespace motte {

void LineSegmentController::CustomUpdate() {
  constexpr float kInFront = 5;
  if (!FollowCamera) return;
  const Vector3 at = transform().position();
  transform().SetPosition({at.x, at.y, FollowCamera->transform().position().z + kInFront});
}

}  // namespace motte
