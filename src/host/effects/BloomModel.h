#pragma once

#include "host/core/Maths.h"
#include "host/effects/PostProcessingModel.h"

namespace motte::inline host {

/// What is brighter than a threshold glows into its surroundings.
class BloomModel final : public PostProcessingModel {
 public:
  /// The glow's strength, threshold and colour.
  struct Settings {
    /// 0 for none.
    float intensity = 1;
    /// 0 to 1, of the brightest channel.
    float threshold = 0.8F;
    Color tint{1, 1, 1, 1};
  };
  /// A copy: change it and give it back, as `model.settings = settings`.
  Settings settings;
};

}  // namespace motte::inline host
