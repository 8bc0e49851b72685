#pragma once

#include "host/core/Callback.h"
#include "host/tween/Ease.h"

namespace motte::inline host {

class AnimationCurve;

enum class LoopType { Restart, Yoyo, Incremental };
/// The part of the frame in which a tween moves.
enum class UpdateType { Normal, Late, Fixed };

/// All that can be set on a tween and copied to another.
struct TweenSettings {
  /// Gives the share of the way that is done.
  using EaseFunction = Callback<float(float time, float duration, float overshoot, float period)>;

  /// Chooses a built-in ease, and so drops a custom one.
  void SetEase(Ease kind) {
    ease = kind;
    customEase = nullptr;
  }
  /// The curve is stretched over the duration.
  void SetEaseCurve(const Ref<AnimationCurve>& curve);

  /// For `Tweens::Kill` and its like.
  Value id;
  /// In seconds, before the first loop only.
  float delay = 0;
  /// Negative for ever.
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  float overshoot = kDefaultOvershoot;
  /// Of the elastic eases, in seconds; 0 for the usual one.
  float period = 0;
  EaseFunction customEase;
  UpdateType updateType = UpdateType::Normal;
  /// It runs on real time.
  bool isTimeScaleIndependent = false;
  float timeScale = 1;
  bool autoKill = true;
  /// The tween may be reused once it is killed. None ever is, since scripts may still hold it.
  bool isRecyclable = false;
  // These two count until the tween starts.
  /// The end value is added to the start value.
  bool isRelative = false;
  /// The duration is given as units a second.
  bool isSpeedBased = false;

  /// Once, after the delay.
  Action onStart;
  /// After `onStart`, and each time it resumes.
  Action onPlay;
  Action onPause;
  Action onRewind;
  Action onUpdate;
  /// At the end of each loop.
  Action onStepComplete;
  Action onComplete;
  Action onKill;
  /// With the index of the point of the path that was reached.
  Callback<void(int)> onWaypointChange;
};

/// Settings as an object: a tween's own, or a set that scripts fill once and give to many tweens.
class TweenParameters : public Object, public TweenSettings {
 public:
  void SetAs(const TweenParameters& other) { static_cast<TweenSettings&>(*this) = other; }
};

}  // namespace motte::inline host
