#pragma once

#include "host/core/Asset.h"
#include "host/core/Maths.h"

namespace motte::inline host {

/// The settings of a camera's `PostProcessing`: bloom, colour grading and a vignette, each with its own switch. A
/// profile may be shared by several cameras, and changes show in their next images.
class PostProcessProfile final : public Asset {
 public:
  /// What is brighter than `bloomThreshold` (0 to 1, of the brightest channel) glows into its surroundings.
  bool bloomEnabled = false;
  /// 0 for none.
  float bloomIntensity = 1;
  float bloomThreshold = 0.8F;
  Color bloomTint{1, 1, 1, 1};

  bool colorGradingEnabled = false;
  /// In stops: each doubles the light.
  float postExposure = 0;
  /// 1 leaves the contrast, 0 makes the image flat grey.
  float contrast = 1;
  /// 1 leaves the colours, 0 makes the image grey, more than 1 makes them stronger.
  float saturation = 1;
  /// Multiplies every colour.
  Color colorFilter{1, 1, 1, 1};

  bool vignetteEnabled = false;
  /// How far the corners turn to `vignetteColor`, from 0 to 1.
  float vignetteIntensity = 0.45F;
  /// From 0.01, a sharp edge close to the corners, to 1, a gradual one from the centre.
  float vignetteSmoothness = 0.2F;
  /// As fractions of the image's width and height.
  Vector2 vignetteCenter{0.5F, 0.5F};
  Color vignetteColor{0, 0, 0, 1};
};

}  // namespace motte::inline host
