#pragma once

#include "worldmap/city/scenefx/PostEffectBase.h"

namespace motte {

/// A ripple ring that spreads over the camera's image from a point of the world, and ends by itself after
/// `waveLifeTime`.
class WaterWaveEffect : public PostEffectBase {
 public:
  /// Starts a ripple from `worldPos`, or starts it again. With `isIgnoreOutCamera`, a point off the screen starts
  /// nothing (one on its edge counts as on it).
  void Wave(Vector3 worldPos, bool isIgnoreOutCamera);
  /// Seconds on the ripple's clock: unscaled with `isIgnoreTimeScale`, else game time.
  float now() const;

  /// Seconds.
  float waveLifeTime = 3;
  bool isIgnoreTimeScale = true;
  float distanceFactor = 60;
  float timeFactor = -30;
  float totalFactor = 1;
  /// Of the ring, as a fraction of the screen.
  float waveWidth = 0.3F;
  /// Screens a second.
  float waveSpeed = 0.3F;
  /// On the ripple's clock; long past by default, so an effect enabled by its scene ends at its first image.
  float waveStartTime = -99999;
  /// The centre, as fractions of the screen's width and height.
  Vector4 startPos{0.5F, 0.5F, 0, 0};

 protected:
  void RenderImage(RenderTexture& source, RenderTexture& destination) override;
};

}  // namespace motte
