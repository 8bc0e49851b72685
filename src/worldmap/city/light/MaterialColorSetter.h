#pragma once

#include <optional>

#include "host/core/Gradient.h"
#include "worldmap/city/light/ColorSetterInterface.h"

namespace motte::inline host {
class Material;
}  // namespace motte::inline host

namespace motte {

class LightColorController;

/// Tints a material, through its "_TintColor", by the day-light of the controller on its own object.
class MaterialColorSetter : public ColorSetterInterface {
 public:
  /// "_TintColor" becomes the gradient's colour at `time`, every channel times 1 − `downVal`. Nothing without a
  /// material or a gradient.
  void SetColor(float time, float downVal) override;

  /// Which of the controller's gradients; one that it does not have leaves the material alone.
  int gradientIndex = 0;
  Ref<Material> material;
  std::optional<Gradient> gradient;
  Handle<LightColorController> lightController;

 protected:
  void OnFirstFrame() override;
  /// Leaves the material white again.
  void OnDestroy() override;
};

}  // namespace motte
