#pragma once

#include "host/core/Maths.h"
#include "host/effects/PostProcessingModel.h"

namespace motte::inline host {

/// Turns the image towards a colour with the distance from a centre.
class VignetteModel final : public PostProcessingModel {
 public:
  /// The darkening's strength, edge, centre and colour.
  struct Settings {
    /// How far the corners turn to `color`, from 0 to 1.
    float intensity = 0.45F;
    /// From 0.01, a sharp edge close to the corners, to 1, a gradual one from the centre.
    float smoothness = 0.2F;
    /// As fractions of the image's width and height.
    Vector2 center{0.5F, 0.5F};
    Color color{0, 0, 0, 1};
  };
  /// A copy: change it and give it back, as `model.settings = settings`.
  Settings settings;
};

}  // namespace motte::inline host
