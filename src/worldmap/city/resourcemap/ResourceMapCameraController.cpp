/*
 * Casts a ray through each corner of the main camera's screen on the first frame and stores where
 * it meets the ground collider. The results are not refreshed when the camera moves.
 */
#include "worldmap/city/resourcemap/ResourceMapCameraController.h"

#include "host/physics/BoxCollider.h"
#include "host/render/Camera.h"

namespace motte {
namespace {

constexpr float kReach = 1000;

}  // namespace

void ResourceMapCameraController::OnFirstFrame() {
  const Handle<Camera> camera = Camera::Main();
  // Without a main camera, the size and the points keep their initial values.
  if (!camera) return;
  width = camera->pixelWidth();
  height = camera->pixelHeight();
  // A missing `groundPlane` gives the same zero point as a ray that misses.
  const auto ground = [&](float x, float y) {
    if (!groundPlane) return Vector3{};
    const std::optional<RaycastHit> hit = groundPlane->Raycast(camera->ScreenPointToRay({x, y, 0}), kReach);
    return hit ? hit->point : Vector3{};
  };
  const auto w = static_cast<float>(width), h = static_cast<float>(height);
  v1 = ground(0, 0);
  v2 = ground(w, 0);
  v3 = ground(0, h);
  v4 = ground(w, h);
}

}  // namespace motte
