/*
 * Each CustomUpdate sets the object's z to the camera's z plus 10, and without a camera leaves the
 * object where it is.
 */
#include "worldmap/controller/WorldMapBattleController.h"

#include "host/render/Camera.h"
#include "host/scene/Transform.h"

namespace motte {

void WorldMapBattleController::CustomUpdate() {
  if (!FollowCamera) return;
  const Vector3 own = transform().position();
  transform().SetPosition({own.x, own.y, FollowCamera->transform().position().z + 10});
}

}  // namespace motte
