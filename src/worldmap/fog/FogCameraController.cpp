/*
 * While enabled, listens to the camera on its own object and hands its images to a material.
 */
#include "worldmap/fog/FogCameraController.h"

#include "host/render/Camera.h"
#include "host/render/Drawing.h"
#include "host/scene/SceneObject.h"

namespace motte {

void FogCameraController::OnEnable() {
  if (const auto camera = GetComponent<Camera>()) camera->AddPassiveImageHook({this, &FogCameraController::PassImage});
}

void FogCameraController::OnDisable() {
  // Names the same object and method as OnEnable did.
  if (const auto camera = GetComponent<Camera>()) camera->RemoveImageHook({this, &FogCameraController::PassImage});
}

void FogCameraController::PassImage(RenderTexture& image, RenderTexture& destination) {
  if (material) material->SetMainTexture(Ref<Texture>(&image));
  // Copied even without a material, so the picture still reaches its destination.
  Drawing::CopyImage(image, destination);
}

}  // namespace motte
