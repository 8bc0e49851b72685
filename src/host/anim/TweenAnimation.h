#pragma once

#include "host/scene/Component.h"
#include "host/tween/Tween.h"

namespace motte::inline host {

/// What a `TweenAnimation` changes.
enum class TweenAnimationType {
  Move,         ///< The position in the world: `endValueV3`.
  LocalMove,    ///< The local position: `endValueV3`.
  Rotate,       ///< The rotation in the world, as Euler angles: `endValueV3`.
  LocalRotate,  ///< The local rotation, as Euler angles: `endValueV3`.
  Scale,        ///< The local scale: `endValueV3`.
  Color,        ///< The colour of the object's renderer ("_Color"), or of its `SpriteRenderer`: `endValueColor`.
  Fade,         ///< The alpha of that colour alone: `endValueFloat`.
};

/// A tween that a template sets up on its object. With `isRelative` the end value is an offset from where the object
/// stands when the tween starts, so that -(forward) × distance moves it back by that distance. The tween ends with the
/// component.
class TweenAnimation final : public Component {
 public:
  TweenAnimationType animationType = TweenAnimationType::Move;
  Vector3 endValueV3;
  float endValueFloat = 0;
  Color endValueColor = kWhite;
  /// Seconds.
  float duration = 1;
  float delay = 0;
  Ease easeType = Ease::OutQuad;
  /// Negative for ever.
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  bool isRelative = false;
  /// Plays as soon as the object is first enabled; otherwise it waits for `Play` or `Restart`.
  bool autoPlay = true;
  /// Runs on real time.
  bool isIndependentUpdate = false;
  /// Once each time the tween reaches its end.
  Action onComplete;

  /// Null until the tween is made.
  const Ref<Tween>& tween() const { return _tween; }

  void SetEase(Ease ease);
  /// Takes effect at the next `Restart`, or at once when `snapStartValue` restarts it from where the object stands.
  void ChangeEndValue(const Value& endValue, bool snapStartValue = false);
  /// Plays from where the object stands now towards the end value.
  void Restart();
  void Play();
  void Pause();
  /// Jumps to the end.
  void Complete();
  bool isPlaying() const;

 private:
  void OnEnable() override;
  void OnFirstFrame() override;
  void OnDestroy() override;

  Ref<Tween> Make();
  void Kill();

  Ref<Tween> _tween;
};

}  // namespace motte::inline host
