/*
 * Adds the offset to the camera's world z on each update; without a camera the object stays put.
 */
#include "worldmap/fog/FogFollowCamera.h"

#include "host/render/Camera.h"
#include "host/scene/Transform.h"

namespace motte {

void FogFollowCamera::CustomUpdate() {
  if (!FollowCamera) return;
  const Vector3 at = transform().position();
  transform().SetPosition({at.x, at.y, FollowCamera->transform().position().z + static_cast<float>(zOffset)});
}

}  // namespace motte
