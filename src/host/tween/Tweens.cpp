/*
 * Keeps the list of running tweens and moves them from stages of the frame loop. The factory
 * functions build a tween and hand it to `Run`, which sets its target and puts it on the list;
 * those for a single property of a transform go through `TweenOf` and `To`. `Update` advances the
 * tweens of one update type, then drops those that were killed or that a sequence now drives.
 * Searching and killing work on the same list.
 */
#include "host/tween/Tweens.h"

#include "host/scene/FrameLoop.h"
#include "host/tween/ValueTween.h"

namespace motte::inline host {
namespace {

template <class T>
Ref<Tween> TweenOf(Transform& transform, T (Transform::*get)() const, void (Transform::*set)(T), const Value& end,
                   float duration) {
  // The lambdas capture a plain pointer, so both callbacks also name the transform as their owner,
  // whose end is the tween's end too.
  Transform* owner = &transform;
  Ref<Tween> tween =
      Tweens::To({owner, [=] { return Value((owner->*get)()); }},
                 {owner, [=](const Value& value) { (owner->*set)(FromValue<T>(value)); }}, end, duration);
  // `To` registers the tween without a target; this lets `Find` match it by its transform.
  tween->target = owner;
  return tween;
}

}  // namespace

std::vector<Ref<Tween>>& Tweens::live() {
  struct Registry {
    Registry() {
      using Stage = FrameLoop::Stage;
      FrameLoop::Add(Stage::Animate, [] { Update(UpdateType::Normal); });
      FrameLoop::Add(Stage::LateAnimate, [] { Update(UpdateType::Late); });
      FrameLoop::Add(Stage::FixedStep, [] { Update(UpdateType::Fixed); });
      FrameLoop::Add(Stage::Shutdown, [] { KillAll(); });
    }
    std::vector<Ref<Tween>> tweens;
  };
  return Singleton<Registry>().tweens;
}

void Tweens::Update(UpdateType type) {
  const float scaled = Clock::deltaTime();
  const bool isFixed = type == UpdateType::Fixed;
  // A fixed step of 0.02 s at a time scale of 0.5 is 0.04 s of real time. At a time scale of 0
  // there is nothing to divide by, so the unscaled delta is used.
  const float real = isFixed && Clock::timeScale() > 0 ? scaled / Clock::timeScale() : Clock::unscaledDeltaTime();

  // Those that a callback adds wait for the next update.
  std::vector<Ref<Tween>>& tweens = live();
  // It goes by index, since a callback that starts a tween may reallocate the list and would
  // invalidate iterators. The current size is checked as well, in case the list gets shorter
  // meanwhile.
  for (size_t index = 0, count = tweens.size(); index < std::min(count, tweens.size()); ++index) {
    const UpdateType wanted = tweens[index]->updateType;
    // An update type outside the enum counts as `Normal`, so that its tween still moves.
    const bool isKnown = wanted == UpdateType::Late || wanted == UpdateType::Fixed;
    if ((isKnown ? wanted : UpdateType::Normal) != type || !tweens[index]->isControllable()) continue;

    // A reference of its own, because one into the list could dangle once a callback adds a tween.
    const Ref<Tween> tween = tweens[index];
    if (tween->isOrphaned()) tween->Kill();
    tween->Advance((tween->isTimeScaleIndependent ? real : scaled) * tween->timeScale);
  }
  std::erase_if(tweens, [](const Ref<Tween>& tween) { return !tween->isControllable(); });
}

template <class T>
Ref<T> Tweens::Run(Ref<T> tween, const Value& target) {
  tween->target = target;
  live().emplace_back(tween);
  return tween;
}

Ref<Tween> Tweens::To(Getter getter, Setter setter, const Value& end, float duration) {
  return Run(New<ValueTween>(std::move(getter), std::move(setter), end, duration));
}

Ref<Tween> Tweens::Move(Transform& transform, Vector3 end, float duration) {
  return TweenOf(transform, &Transform::position, &Transform::SetPosition, end, duration);
}

Ref<Tween> Tweens::LocalMove(Transform& transform, Vector3 end, float duration) {
  return TweenOf(transform, &Transform::localPosition, &Transform::SetLocalPosition, end, duration);
}

Ref<Tween> Tweens::Rotate(Transform& transform, Vector3 eulerAngles, float duration) {
  return TweenOf(transform, &Transform::rotation, &Transform::SetRotation, eulerAngles, duration);
}

Ref<Tween> Tweens::LocalRotate(Transform& transform, Vector3 eulerAngles, float duration) {
  return TweenOf(transform, &Transform::localRotation, &Transform::SetLocalRotation, eulerAngles, duration);
}

Ref<Tween> Tweens::Scale(Transform& transform, Vector3 end, float duration) {
  return TweenOf(transform, &Transform::localScale, &Transform::SetLocalScale, end, duration);
}

Ref<Tween> Tweens::LookAt(Transform& transform, Vector3 worldPoint, float duration) {
  // The end rotation is worked out once, from where the transform is now; moving it later does not
  // change the aim.
  return Rotate(transform, Quaternion::LookRotation(worldPoint - transform.position()).eulerAngles(), duration);
}

Ref<PathTween> Tweens::Path(Transform& transform, PathTween::Route route, float duration) {
  return Run(New<PathTween>(transform, std::move(route), duration), &transform);
}

Ref<Sequence> Tweens::NewSequence() { return Run(New<Sequence>()); }

std::vector<Ref<Tween>> Tweens::Find(const Value& idOrTarget) {
  std::vector<Ref<Tween>> found;
  // Without this, an empty value would match the tweens that have no id or no target.
  if (idOrTarget.isNone()) return found;
  std::ranges::copy_if(live(), std::back_inserter(found), [&](const Ref<Tween>& tween) {
    return tween->isControllable() && (tween->id == idOrTarget || tween->target == idOrTarget);
  });
  return found;
}

bool Tweens::IsTweening(const Value& idOrTarget) {
  return std::ranges::any_of(Find(idOrTarget), [](const Ref<Tween>& tween) { return tween->isPlaying(); });
}

int Tweens::Kill(const Value& idOrTarget, bool complete) {
  // `Find` gives a copy, so callbacks may change the live list during the loop. A tween that an
  // earlier callback killed still counts.
  const std::vector<Ref<Tween>> found = Find(idOrTarget);
  for (const Ref<Tween>& tween : found) tween->Kill(complete);
  return static_cast<int>(found.size());
}

void Tweens::KillAll(bool complete) {
  for (const Ref<Tween>& tween : std::vector(live())) {
    // Checked again for each tween of the copy, since killing one may run a callback that kills
    // another.
    if (tween->isControllable()) tween->Kill(complete);
  }
}

}  // namespace motte::inline host
