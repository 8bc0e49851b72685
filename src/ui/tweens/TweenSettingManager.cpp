/*
 * Holds the tween settings that take more than one guarded assignment, and the call that starts a
 * path tween.
 */
#include "ui/tweens/TweenSettingManager.h"

#include "host/tween/AnimationCurve.h"

namespace motte {

Tween& TweenSettingManager::OnWaypointChange(Tween& tween, const Action& callback) const {
  // The tween's own callback takes an int, so a wrapper drops it. The wrapper holds a copy of the
  // callback.
  return Set(tween, &Tween::onWaypointChange, [callback](int) { callback(); });
}

Tween& TweenSettingManager::SetAs(Tween& tween, const TweenParameters& other) const {
  if (tween.isActive()) tween.SetAs(other);
  return tween;
}

Tween& TweenSettingManager::SetEase(Tween& tween, Ease ease, float overshoot, float period) const {
  if (tween.isActive()) tween.SetEase(ease);
  // Both values are written even when the caller omits them, so earlier ones are replaced by
  // kDefaultOvershoot and 0.
  return Set(Set(tween, &Tween::overshoot, overshoot), &Tween::period, period);
}

Tween& TweenSettingManager::SetEase(Tween& tween, AnimationCurve& curve) const {
  if (tween.isActive()) tween.SetEaseCurve(&curve);
  return tween;
}

Value TweenSettingManager::DOLocalPath(Transform& target, std::vector<Vector3> path, float duration, PathType pathType,
                                       PathMode pathMode, int resolution) const {
  return Tweens::Path(target, {std::move(path), true, pathType, pathMode, resolution}, duration)->id;
}

}  // namespace motte
