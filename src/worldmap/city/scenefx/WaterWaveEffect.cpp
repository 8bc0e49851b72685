/*
 * `Wave` turns a world point into a screen fraction, stamps the start time and enables the
 * component; from then on each image derives the ring's distance from the time elapsed. The first
 * image past the life time is copied plain and disables the component.
 */
#include "worldmap/city/scenefx/WaterWaveEffect.h"

#include "host/render/Camera.h"
#include "host/render/Drawing.h"
#include "host/render/Screen.h"
#include "host/scene/Clock.h"

namespace motte {

void WaterWaveEffect::Wave(Vector3 worldPos, bool isIgnoreOutCamera) {
  if (!_myCamera) return;
  const Vector3 point = _myCamera->WorldToScreenPoint(worldPos);
  const auto width = static_cast<float>(Screen::width()), height = static_cast<float>(Screen::height());
  if (isIgnoreOutCamera && (point.x < 0 || point.y < 0 || point.x > width || point.y > height)) return;
  // On a 1920 by 1080 screen, the pixel (960, 270) becomes (0.5, 0.25).
  startPos = {point.x / width, point.y / height, 0, 0};
  waveStartTime = now();
  SetEnabled(true);
}

// The start and the elapsed time have to come from the same clock, so `isIgnoreTimeScale` should
// not change during a ripple.
float WaterWaveEffect::now() const { return isIgnoreTimeScale ? Clock::unscaledTime() : Clock::time(); }

void WaterWaveEffect::RenderImage(RenderTexture& source, RenderTexture& destination) {
  static const ShaderProperty kDistanceFactor("_distanceFactor"), kTimeFactor("_timeFactor"),
      kTotalFactor("_totalFactor"), kWaveWidth("_waveWidth"), kCurWaveDis("_curWaveDis"), kStartPos("_startPos");
  const float elapsed = now() - waveStartTime;
  if (elapsed > waveLifeTime || !_runUseMaterial) {
    Drawing::CopyImage(source, destination);
    if (elapsed > waveLifeTime) SetEnabled(false);
    return;
  }
  _runUseMaterial->SetFloat(kDistanceFactor, distanceFactor);
  _runUseMaterial->SetFloat(kTimeFactor, timeFactor);
  _runUseMaterial->SetFloat(kTotalFactor, totalFactor);
  _runUseMaterial->SetFloat(kWaveWidth, waveWidth);
  // At the default speed of 0.3, the ring is 0.6 screens out after 2 s.
  _runUseMaterial->SetFloat(kCurWaveDis, elapsed * waveSpeed);
  _runUseMaterial->SetVector(kStartPos, startPos);
  Drawing::CopyImage(source, destination, _runUseMaterial.get());
}

}  // namespace motte
