#pragma once

#include "worldmap/city/scenefx/PostEffectBase.h"

namespace motte {

/// A short burst of TV interference over the camera's image: it fades in over `smoothTime`, holds, fades out over
/// `smoothTime` and ends by itself after `effectLifeTime`. On unscaled time.
class TvInterfereEffect : public PostEffectBase {
 public:
  /// Starts the interference, or starts it again.
  void Interfere();
  /// The strength, 0 to 1, at `elapsed` seconds into an effect of `lifeTime` seconds. An effect shorter than two
  /// fades turns from fading in to fading out half-way, and never reaches 1.
  static float GainAt(float elapsed, float lifeTime, float smoothTime);

  /// Seconds.
  float effectLifeTime = 5;
  /// Seconds of the fade in, and of the fade out.
  float smoothTime = 0.5F;
  /// Unscaled seconds; long past by default, so an effect enabled by its scene ends at its first image.
  float _effectStartTime = -99999;
  /// The strength last drawn.
  float _gain = 0;

 protected:
  void RenderImage(RenderTexture& source, RenderTexture& destination) override;
};

}  // namespace motte
