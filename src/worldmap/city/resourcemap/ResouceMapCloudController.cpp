/*
 * Scrolls a material's main texture sideways at a steady speed, starting one second's drift ahead
 * of zero.
 */
#include "worldmap/city/resourcemap/ResouceMapCloudController.h"

#include "host/render/MeshRenderer.h"
#include "host/scene/Clock.h"
#include "host/scene/SceneObject.h"

namespace motte {
namespace {

/// Texture widths a second, and the offset at start.
constexpr float kDrift = 0.2F;

}  // namespace

void ResouceMapCloudController::OnFirstFrame() {
  render = GetComponent<MeshRenderer>();
  // A missing renderer gives a null material, so the start offset is skipped.
  if (const Ref<Material> material = render ? render->material() : nullptr) material->SetMainTextureOffset({kDrift, 0});
}

void ResouceMapCloudController::OnFrame() {
  const Ref<Material> material = render ? render->material() : nullptr;
  if (!material) return;
  // Starting from 0.2, the offset is 0 after one second and −0.2 after two; it is not wrapped.
  material->SetMainTextureOffset({material->mainTextureOffset().x - kDrift * Clock::deltaTime(), 0});
}

}  // namespace motte
