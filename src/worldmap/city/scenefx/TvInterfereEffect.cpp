/*
 * Measures each image against the time stamped by `Interfere`. The first image past the life time
 * is copied plain and disables the component until the next start.
 */
#include "worldmap/city/scenefx/TvInterfereEffect.h"

#include "host/render/Drawing.h"
#include "host/scene/Clock.h"

namespace motte {

void TvInterfereEffect::Interfere() {
  _effectStartTime = Clock::unscaledTime();
  SetEnabled(true);
}

float TvInterfereEffect::GainAt(float elapsed, float lifeTime, float smoothTime) {
  // With a life of 5 and fades of 0.5, the gain is 0.5 at both 0.25 s and 4.75 s. With a life of
  // 0.6 it peaks half-way, at 0.3 / 0.5 = 0.6.
  if (elapsed < smoothTime && elapsed < lifeTime * 0.5F) return elapsed / smoothTime;
  if (elapsed > lifeTime - smoothTime) return (lifeTime - elapsed) / smoothTime;
  return 1;
}

void TvInterfereEffect::RenderImage(RenderTexture& source, RenderTexture& destination) {
  static const ShaderProperty kGain("_Gain");
  const float elapsed = Clock::unscaledTime() - _effectStartTime;
  if (elapsed > effectLifeTime || !_runUseMaterial) {
    Drawing::CopyImage(source, destination);
    if (elapsed > effectLifeTime) SetEnabled(false);
    return;
  }
  _gain = GainAt(elapsed, effectLifeTime, smoothTime);
  _runUseMaterial->SetFloat(kGain, _gain);
  Drawing::CopyImage(source, destination, _runUseMaterial.get());
}

}  // namespace motte
