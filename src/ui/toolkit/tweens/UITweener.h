#pragma once

#include "host/scene/SceneObject.h"
#include "host/tween/Ease.h"
#include "ui/toolkit/events/EventDelegate.h"

namespace motte {

inline namespace host {
class AnimationCurve;
}

/// Base of the tweens that a template puts on a widget. One plays while it is enabled, and disables itself at its end.
class UITweener : public Component {
 public:
  enum class Style { Once, Loop, PingPong };

  /// The tweener whose `onFinished` is running.
  static inline Handle<UITweener> current;

  /// How far it is, from 0 to 1, before easing.
  float tweenFactor() const { return _factor; }
  /// Shows that point at once.
  void Sample(float factor);
  bool isForward() const { return _isForward; }

  /// Goes on from where it is.
  void Play(bool forward);
  void PlayForward() { Play(true); }
  void PlayReverse() { Play(false); }
  /// Plays towards the end that it was not heading for; forward when it is at its start.
  void Toggle() { Play(_factor == 0 || !_isForward); }
  /// Goes to the start of the direction that it has, and will wait out its delay again.
  void ResetToBeginning();

  Ease method = Ease::Linear;
  /// Takes the place of `method`.
  Ref<AnimationCurve> animationCurve;
  Style style = Style::Once;
  /// In seconds.
  float delay = 0, duration = 1;
  bool ignoreTimeScale = true;
  /// For `UITweenPlayer`.
  int tweenGroup = 0;
  Ref<EventList> onFinished = New<EventList>();

 protected:
  /// `share` is eased, and may leave 0..1.
  virtual void OnSample(float share) = 0;
  void OnEnable() override { _waited = 0; }
  /// Plays once from the start, as plain as a new tweener. Without a duration it ends at once.
  void PlayAnew(float seconds);

 private:
  void OnFrame() override;
  void Finish();

  float _factor = 0;
  float _waited = 0;
  bool _isForward = true;
};

}  // namespace motte
