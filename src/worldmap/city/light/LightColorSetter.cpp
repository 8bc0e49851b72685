/*
 * Finds a sprite, a controller and a gradient on the first frame, then recolours the sprite
 * whenever the controller pushes a time and a darkening. The gradient lookup is shared with the
 * material setter.
 */
#include "worldmap/city/light/LightColorSetter.h"

#include <fmt/format.h>

#include "host/core/Log.h"
#include "host/render/SpriteRenderer.h"
#include "host/scene/SceneObject.h"
#include "worldmap/city/light/LightColorController.h"

namespace motte {

std::optional<Gradient> DayLightGradient(const Handle<LightColorController>& controller, int index,
                                         const Component& setter) {
  // This test comes before the cast: −1 as a `size_t` is huge and would pass for an index past the
  // end, without the error.
  if (index < 0) {
    Log::Error(fmt::format("{} takes day-light gradient {}, which is negative", setter.ToString(), index));
    return std::nullopt;
  }
  if (!controller || static_cast<size_t>(index) >= controller->lightGradientList.size()) return std::nullopt;
  return controller->lightGradientList[static_cast<size_t>(index)];
}

void LightColorSetter::SetColor(float time, float downVal) {
  if (!spriteRenderer || !gradient) return;
  // With `downVal` 0.25, a channel of 0.8 becomes 0.6.
  spriteRenderer->color = gradient->Evaluate(time) * (1 - downVal);
}

void LightColorSetter::OnFirstFrame() {
  spriteRenderer = GetComponent<SpriteRenderer>();
  lightController = sceneObject().GetComponentInParent<LightColorController>();
  gradient = DayLightGradient(lightController, gradientIndex, *this);
  // Registering calls `SetColor` at once, so the sprite renderer and the gradient have to be set
  // by now.
  if (lightController) lightController->RegisterSetter(this);
}

void LightColorSetter::OnDestroy() {
  if (lightController) lightController->ClearRegister(this);
}

}  // namespace motte
