/*
 * Turns a component's settings into one live tween and steers it. `Make` copies the settings into
 * a new tween that its callers keep in `_tween`, so a field changed later waits for the next
 * `Make`; `SetEase` also reaches the live tween. `Restart` replaces the tween, `Play` makes one
 * only when there is none, and `Pause` and `Complete` do nothing without one.
 */
#include "host/anim/TweenAnimation.h"

#include <functional>

#include "host/core/Convert.h"
#include "host/core/Error.h"
#include "host/render/Renderer.h"
#include "host/render/SpriteRenderer.h"
#include "host/scene/SceneObject.h"
#include "host/scene/Transform.h"
#include "host/tween/Tweens.h"

namespace motte::inline host {
namespace {

using Kind = TweenAnimationType;

/// The colour that `Color` and `Fade` change: a sprite's tint, or the main colour of the renderer's own material.
Ref<Tween> ColorTween(TweenAnimation& owner, const Value& end, float duration, bool isAlphaOnly) {
  SceneObject& object = owner.sceneObject();
  Object* subject = nullptr;
  std::function<Color()> get;
  std::function<void(Color)> set;
  // The sprite is asked for first, so it wins on an object that has both kinds of renderer, and
  // its own `color` changes instead of a material's.
  if (const Handle<SpriteRenderer> sprite = object.GetComponent<SpriteRenderer>()) {
    SpriteRenderer* renderer = sprite.get();
    subject = renderer;
    get = [=] { return renderer->color; };
    set = [=](Color color) { renderer->color = color; };
  } else if (const Handle<Renderer> found = object.GetComponent<Renderer>()) {
    Renderer* renderer = found.get();
    subject = renderer;
    // The material is looked up at each call. Without one the getter answers white and the setter
    // does nothing, so the tween still runs but changes no colour.
    get = [=] { return renderer->material() ? renderer->material()->color() : kWhite; };
    set = [=](Color color) {
      if (renderer->material()) renderer->material()->SetMainColor(color);
    };
  } else {
    throw Error("A colour tween needs a renderer on " + object.name);
  }
  if (!isAlphaOnly) {
    return Tweens::To({subject, [get] { return Value(get()); }},
                      {subject, [set](const Value& value) { set(FromValue<Color>(value)); }}, end, duration);
  }
  // The alpha alone, so that the colour stays what other changes make it.
  return Tweens::To({subject, [get] { return Value(get().a); }},
                    {subject,
                     [get, set](const Value& alpha) {
                       Color color = get();
                       color.a = alpha.AsFloat();
                       set(color);
                     }},
                    end, duration);
}

}  // namespace

void TweenAnimation::SetEase(Ease ease) {
  easeType = ease;
  if (_tween) _tween->SetEase(ease);
}

// Writes the field that `Make` reads for the current `animationType`, so a change of type must
// come first: 0.5 under `Fade` goes to `endValueFloat`. A live tween keeps its old end value
// unless `snapStartValue` replaces it.
void TweenAnimation::ChangeEndValue(const Value& endValue, bool snapStartValue) {
  switch (animationType) {
    case Kind::Color:
      endValueColor = FromValue<Color>(endValue);
      break;
    case Kind::Fade:
      endValueFloat = endValue.AsFloat();
      break;
    default:
      endValueV3 = FromValue<Vector3>(endValue);
  }
  if (snapStartValue) Restart();
}

Ref<Tween> TweenAnimation::Make() {
  Transform& pose = transform();
  Ref<Tween> tween;
  switch (animationType) {
    case Kind::Move:
      tween = Tweens::Move(pose, endValueV3, duration);
      break;
    case Kind::LocalMove:
      tween = Tweens::LocalMove(pose, endValueV3, duration);
      break;
    case Kind::Rotate:
      tween = Tweens::Rotate(pose, endValueV3, duration);
      break;
    case Kind::LocalRotate:
      tween = Tweens::LocalRotate(pose, endValueV3, duration);
      break;
    case Kind::Scale:
      tween = Tweens::Scale(pose, endValueV3, duration);
      break;
    case Kind::Color:
      tween = ColorTween(*this, endValueColor, duration, false);
      break;
    case Kind::Fade:
      tween = ColorTween(*this, endValueFloat, duration, true);
      break;
  }
  tween->SetEase(easeType);
  tween->delay = delay;
  tween->loops = loops;
  tween->loopType = loopType;
  tween->isRelative = isRelative;
  tween->isTimeScaleIndependent = isIndependentUpdate;
  // The component may be kept for another restart, so the tween is not killed at its end.
  tween->autoKill = false;
  tween->target = this;
  // A handle lets the callback find out that the component is gone, which a captured `this` could
  // not.
  const Handle<TweenAnimation> self = this;
  tween->onComplete = {this, [self] {
                         if (self && self->onComplete) self->onComplete();
                       }};
  return tween;
}

void TweenAnimation::Kill() {
  // `_tween` is emptied before the kill, so code that runs during it already finds no tween here.
  if (_tween) std::exchange(_tween, nullptr)->Kill();
}

void TweenAnimation::Restart() {
  Kill();
  _tween = Make();
}

void TweenAnimation::Play() {
  // A finished tween is still held, so it is played as it stands; only `Restart` builds it again
  // from the settings.
  if (!_tween) _tween = Make();
  _tween->Play();
}

void TweenAnimation::Pause() {
  if (_tween) _tween->Pause();
}

void TweenAnimation::Complete() {
  if (_tween) _tween->Complete();
}

bool TweenAnimation::isPlaying() const { return _tween && _tween->isPlaying(); }

void TweenAnimation::OnEnable() {
  // Nothing starts here before a tween exists; that is left to `OnFirstFrame`. On a later enabling
  // an unfinished tween goes on, even one that `Pause` had stopped.
  if (_tween && !_tween->isComplete()) _tween->Play();
}

void TweenAnimation::OnFirstFrame() {
  // A tween made earlier by `Play` or `Restart` is left to run instead of beginning again.
  if (autoPlay && !_tween) Restart();
}

void TweenAnimation::OnDestroy() { Kill(); }

}  // namespace motte::inline host
