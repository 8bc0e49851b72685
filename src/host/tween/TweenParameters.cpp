/*
 * Makes a curve the custom ease of a tween's settings; a null curve leaves them with no custom
 * ease.
 */
#include "host/tween/TweenParameters.h"

#include "host/tween/AnimationCurve.h"

namespace motte::inline host {

void TweenSettings::SetEaseCurve(const Ref<AnimationCurve>& curve) {
  customEase = nullptr;
  if (!curve) return;
  customEase = [curve](float time, float duration, float, float) {
    // With 1 s of 4 gone and an end time of 2, the curve is read at 0.5.
    return curve->Evaluate(time / duration * curve->endTime());
  };
}

}  // namespace motte::inline host
