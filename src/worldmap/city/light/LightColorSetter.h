#pragma once

#include <optional>

#include "host/core/Gradient.h"
#include "worldmap/city/light/ColorSetterInterface.h"

namespace motte::inline host {
class SpriteRenderer;
}  // namespace motte::inline host

namespace motte {

class LightColorController;

/// Colours its object's sprite by the day-light of the nearest controller at or above it.
class LightColorSetter : public ColorSetterInterface {
 public:
  /// The sprite's colour becomes the gradient's at `time`, every channel times 1 − `downVal`. Nothing without a
  /// sprite renderer or a gradient.
  void SetColor(float time, float downVal) override;

  /// Which of the controller's gradients; one that it does not have leaves the sprite alone.
  int gradientIndex = 0;
  std::optional<Gradient> gradient;
  Handle<SpriteRenderer> spriteRenderer;
  Handle<LightColorController> lightController;

 protected:
  void OnFirstFrame() override;
  void OnDestroy() override;
};

/// Takes gradient `index` of `controller`: none for a missing controller or an index past its list; none, with an
/// error logged, for a negative index.
std::optional<Gradient> DayLightGradient(const Handle<LightColorController>& controller, int index,
                                         const Component& setter);

}  // namespace motte
