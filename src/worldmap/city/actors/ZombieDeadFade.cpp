/*
 * Once started, lowers the alpha every frame and switches the parent off when it reaches zero;
 * from an alpha of 1 that takes half a second.
 */
#include "worldmap/city/actors/ZombieDeadFade.h"

#include "host/render/Renderer.h"
#include "host/scene/Clock.h"
#include "host/scene/SceneObject.h"

namespace motte {
namespace {

const ShaderProperty& Alpha() {
  static const ShaderProperty alpha("_Alpha");
  return alpha;
}

}  // namespace

void ZombieDeadFade::OnFirstFrame() {
  if (!zombieModel) return;
  material = zombieModel->material();
  // Without a material `startVal` keeps its preset, so the countdown still runs and the parent is
  // still switched off.
  if (material) startVal = material->GetFloat(Alpha());
}

void ZombieDeadFade::OnFrame() {
  if (!started) return;
  startVal -= kFadePerSecond * Clock::unscaledDeltaTime();
  if (material) material->SetFloat(Alpha(), startVal);
  if (startVal > 0) return;
  if (const Handle<Transform> parent = transform().parent()) parent->sceneObject().SetActive(false);
}

}  // namespace motte
