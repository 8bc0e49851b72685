#pragma once

#include "host/core/Maths.h"
#include "host/effects/PostProcessingModel.h"

namespace motte::inline host {

/// Turns the image's exposure, contrast, saturation and colour.
class ColorGradingModel final : public PostProcessingModel {
 public:
  /// The image's exposure, contrast, saturation and colour filter.
  struct Settings {
    /// In stops: each doubles the light.
    float postExposure = 0;
    /// 1 leaves the contrast, 0 makes the image flat grey.
    float contrast = 1;
    /// 1 leaves the colours, 0 makes the image grey, more than 1 makes them stronger.
    float saturation = 1;
    /// Multiplies every colour.
    Color colorFilter{1, 1, 1, 1};
  };
  /// A copy: change it and give it back, as `model.settings = settings`.
  Settings settings;
};

}  // namespace motte::inline host
