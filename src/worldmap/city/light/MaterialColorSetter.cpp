/*
 * Tints a material by the same gradient lookup and darkening as the sprite setter, but takes its
 * controller from its own object without searching the parents.
 */
#include "worldmap/city/light/MaterialColorSetter.h"

#include "host/render/Material.h"
#include "host/scene/SceneObject.h"
#include "worldmap/city/light/LightColorController.h"
#include "worldmap/city/light/LightColorSetter.h"

namespace motte {
namespace {

const ShaderProperty& TintColor() {
  static const ShaderProperty kTintColor("_TintColor");
  return kTintColor;
}

}  // namespace

void MaterialColorSetter::SetColor(float time, float downVal) {
  if (!material || !gradient) return;
  material->SetColor(TintColor(), gradient->Evaluate(time) * (1 - downVal));
}

void MaterialColorSetter::OnFirstFrame() {
  lightController = GetComponent<LightColorController>();
  gradient = DayLightGradient(lightController, gradientIndex, *this);
  // The gradient is taken first because registering colours the material immediately.
  if (lightController) lightController->RegisterSetter(this);
}

void MaterialColorSetter::OnDestroy() {
  // The setter leaves the list before the material turns white, so no later push tints it again.
  if (lightController) lightController->ClearRegister(this);
  if (material) material->SetColor(TintColor(), kWhite);
}

}  // namespace motte
