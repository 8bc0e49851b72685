#pragma once

#include "host/tween/Tweens.h"

namespace motte {

/// Offers the settings of a tween to the scripts as calls that can be chained: each applies one setting and gives the
/// tween back. A killed tween is left as it is.
class TweenSettingManager : public Object {
 public:
  static TweenSettingManager& instance() { return Singleton<TweenSettingManager>(); }

  Tween& OnComplete(Tween& tween, Action callback) const { return Set(tween, &Tween::onComplete, std::move(callback)); }
  Tween& OnKill(Tween& tween, Action callback) const { return Set(tween, &Tween::onKill, std::move(callback)); }
  Tween& OnPause(Tween& tween, Action callback) const { return Set(tween, &Tween::onPause, std::move(callback)); }
  Tween& OnPlay(Tween& tween, Action callback) const { return Set(tween, &Tween::onPlay, std::move(callback)); }
  Tween& OnRewind(Tween& tween, Action callback) const { return Set(tween, &Tween::onRewind, std::move(callback)); }
  Tween& OnStart(Tween& tween, Action callback) const { return Set(tween, &Tween::onStart, std::move(callback)); }
  Tween& OnUpdate(Tween& tween, Action callback) const { return Set(tween, &Tween::onUpdate, std::move(callback)); }
  Tween& OnStepComplete(Tween& tween, Action callback) const {
    return Set(tween, &Tween::onStepComplete, std::move(callback));
  }
  /// The callback is not told which point was reached.
  Tween& OnWaypointChange(Tween& tween, const Action& callback) const;

  /// `other` may be another tween.
  Tween& SetAs(Tween& tween, const TweenParameters& other) const;
  Tween& SetAutoKill(Tween& tween, bool autoKill = true) const { return Set(tween, &Tween::autoKill, autoKill); }
  Tween& SetDelay(Tween& tween, float seconds) const { return Set(tween, &Tween::delay, seconds); }
  /// `overshoot` is also the amplitude of the elastic eases.
  Tween& SetEase(Tween& tween, Ease ease, float overshoot = kDefaultOvershoot, float period = 0) const;
  Tween& SetEase(Tween& tween, Tween::EaseFunction ease) const {
    return Set(tween, &Tween::customEase, std::move(ease));
  }
  Tween& SetEase(Tween& tween, AnimationCurve& curve) const;
  Tween& SetId(Tween& tween, Value id) const { return Set(tween, &Tween::id, std::move(id)); }
  Tween& SetLoops(Tween& tween, int loops) const { return Set(tween, &Tween::loops, loops); }
  Tween& SetLoop(Tween& tween, int loops, LoopType type) const {
    return Set(SetLoops(tween, loops), &Tween::loopType, type);
  }
  Tween& SetRecyclable(Tween& tween, bool on = true) const { return Set(tween, &Tween::isRecyclable, on); }
  Tween& SetRelative(Tween& tween, bool on = true) const { return Set(tween, &Tween::isRelative, on); }
  Tween& SetSpeedBased(Tween& tween, bool on = true) const { return Set(tween, &Tween::isSpeedBased, on); }
  Tween& SetTarget(Tween& tween, Value target) const { return Set(tween, &Tween::target, std::move(target)); }
  Tween& SetUpdate(Tween& tween, bool isIndependent) const {
    return Set(tween, &Tween::isTimeScaleIndependent, isIndependent);
  }
  Tween& SetUpdate(Tween& tween, UpdateType type) const { return Set(tween, &Tween::updateType, type); }
  Tween& SetUpdate(Tween& tween, UpdateType type, bool isIndependent) const {
    return SetUpdate(SetUpdate(tween, type), isIndependent);
  }

  /// Moves the target through points of its parent's space. It gives the new tween's id, which is none.
  Value DOLocalPath(Transform& target, std::vector<Vector3> path, float duration, PathType pathType = PathType::Linear,
                    PathMode pathMode = PathMode::Full3D, int resolution = 10) const;

 private:
  template <class T, class Owner>
  static Tween& Set(Tween& tween, T Owner::* setting, std::type_identity_t<T> value) {
    if (tween.isActive()) tween.*setting = std::move(value);
    return tween;
  }
};

}  // namespace motte
