/*
 * Registers the tween types under the names that scripts use. `DescribeHostTween` is the way in:
 * it describes the enums and the curve first, then the settings, the tween classes and the static
 * functions that start and find tweens. Each entry ties a name in quotes to a C++ member, so
 * renaming the member leaves scripts alone, while changing the quoted name breaks those that use
 * it.
 */
#include "host/core/Describe.h"
#include "host/tween/AnimationCurve.h"
#include "host/tween/Tweens.h"

namespace motte::inline host {
namespace {

// Takes the parts of a route as loose arguments, so that a caller need not build a
// `PathTween::Route`. The template parameter settles whether the points are local, which lets one
// body serve both `Path` and `LocalPath` without showing the flag to scripts.
template <bool kIsLocal>
Ref<PathTween> StartPath(Transform& transform, std::vector<Vector3> points, float duration, PathType type,
                         PathMode mode, int resolution) {
  // The braces fill the route by position, so this order must follow that of its fields. The
  // points came by value and are moved on without another copy.
  return Tweens::Path(transform, {std::move(points), kIsLocal, type, mode, resolution}, duration);
}

// Describes the enums of this module. `using enum` shortens the names of the eases only; the other
// enums stay qualified, as `Linear`, for one, is both an ease and a path type.
void DescribeChoices(Types& types) {
  using enum Ease;
  // Nothing derives these pairs from the enum: an ease that is added to `Ease` needs its own pair
  // here before it has a name.
  types.Enum<Ease>("Host.Ease", {{"Unset", Unset},           {"Linear", Linear},
                                 {"InSine", InSine},         {"OutSine", OutSine},
                                 {"InOutSine", InOutSine},   {"InQuad", InQuad},
                                 {"OutQuad", OutQuad},       {"InOutQuad", InOutQuad},
                                 {"InCubic", InCubic},       {"OutCubic", OutCubic},
                                 {"InOutCubic", InOutCubic}, {"InQuart", InQuart},
                                 {"OutQuart", OutQuart},     {"InOutQuart", InOutQuart},
                                 {"InQuint", InQuint},       {"OutQuint", OutQuint},
                                 {"InOutQuint", InOutQuint}, {"InExpo", InExpo},
                                 {"OutExpo", OutExpo},       {"InOutExpo", InOutExpo},
                                 {"InCirc", InCirc},         {"OutCirc", OutCirc},
                                 {"InOutCirc", InOutCirc},   {"InElastic", InElastic},
                                 {"OutElastic", OutElastic}, {"InOutElastic", InOutElastic},
                                 {"InBack", InBack},         {"OutBack", OutBack},
                                 {"InOutBack", InOutBack},   {"InBounce", InBounce},
                                 {"OutBounce", OutBounce},   {"InOutBounce", InOutBounce}});
  types.Enum<LoopType>(
      "Host.LoopType",
      {{"Restart", LoopType::Restart}, {"Yoyo", LoopType::Yoyo}, {"Incremental", LoopType::Incremental}});
  types.Enum<UpdateType>("Host.UpdateType",
                         {{"Normal", UpdateType::Normal}, {"Late", UpdateType::Late}, {"Fixed", UpdateType::Fixed}});
  types.Enum<PathType>("Host.PathType", {{"Linear", PathType::Linear}, {"CatmullRom", PathType::CatmullRom}});
  types.Enum<PathMode>("Host.PathMode", {{"Ignore", PathMode::Ignore},
                                         {"Full3D", PathMode::Full3D},
                                         {"TopDown2D", PathMode::TopDown2D},
                                         {"Sidescroller2D", PathMode::Sidescroller2D}});
}

// Describes the key before the curve, whose `keys` property is made of such keys. The keys are
// written through `SetKeys` and not as a bare field, so the curve takes part in each change of the
// list.
void DescribeCurve(Types& types) {
  using Key = AnimationCurve::Key;
  types.Class<Key>("Host.AnimationCurve.Key")
      .Unlisted()
      .Field("time", &Key::time, kScriptStored)
      .Field("value", &Key::value, kScriptStored)
      .Field("inTangent", &Key::inTangent, kScriptStored)
      .Field("outTangent", &Key::outTangent, kScriptStored);
  types.Class<AnimationCurve>("Host.AnimationCurve")
      .Constructor<>()
      .Property("keys", &AnimationCurve::keys, &AnimationCurve::SetKeys, kScriptStored)
      .Method("AddKey", &AnimationCurve::AddKey)
      .Defaults(0, 0)
      .Method("Evaluate", &AnimationCurve::Evaluate);
}

}  // namespace

void DescribeHostTween(Types& types) {
  DescribeChoices(types);
  DescribeCurve(types);

  // `ease` is a property, unlike the plain fields after it, because writing it must go through
  // `SetEase`, which also drops a custom ease. A plain field would leave the old custom ease in
  // place.
  types.Class<TweenParameters>("Host.TweenParameters")
      .Constructor<>()
      .Property(
          "ease", [](const TweenParameters& self) { return self.ease; }, &TweenParameters::SetEase)
      .Field("id", &TweenParameters::id)
      .Field("delay", &TweenParameters::delay)
      .Field("loops", &TweenParameters::loops)
      .Field("loopType", &TweenParameters::loopType)
      .Field("overshoot", &TweenParameters::overshoot)
      .Field("period", &TweenParameters::period)
      .Field("updateType", &TweenParameters::updateType)
      .Field("isTimeScaleIndependent", &TweenParameters::isTimeScaleIndependent)
      .Field("timeScale", &TweenParameters::timeScale)
      .Field("autoKill", &TweenParameters::autoKill)
      .Field("isRecyclable", &TweenParameters::isRecyclable)
      .Field("isRelative", &TweenParameters::isRelative)
      .Field("isSpeedBased", &TweenParameters::isSpeedBased)
      .Field("onStart", &TweenParameters::onStart)
      .Field("onPlay", &TweenParameters::onPlay)
      .Field("onPause", &TweenParameters::onPause)
      .Field("onRewind", &TweenParameters::onRewind)
      .Field("onUpdate", &TweenParameters::onUpdate)
      .Field("onStepComplete", &TweenParameters::onStepComplete)
      .Field("onComplete", &TweenParameters::onComplete)
      .Field("onKill", &TweenParameters::onKill)
      .Field("onWaypointChange", &TweenParameters::onWaypointChange);

  // The settings come from the base class and are not listed again. There is no constructor, since
  // `Tween` is abstract and its constructor protected. The state has getters alone, so a script
  // changes it through `Play`, `Pause` and the like, whereas `target` can be written directly. A
  // pointer to a member function carries no default arguments, which is why the one of `Kill` is
  // repeated in `Defaults`.
  types.Class<Tween, TweenParameters>("Host.Tween")
      .Field("target", &Tween::target)
      .Property("isActive", &Tween::isActive)
      .Property("isPlaying", &Tween::isPlaying)
      .Property("isComplete", &Tween::isComplete)
      .Property("duration", &Tween::duration)
      .Property("elapsed", &Tween::elapsed)
      .Property("completedLoops", &Tween::completedLoops)
      .Method("Play", &Tween::Play)
      .Method("PlayForward", &Tween::PlayForward)
      .Method("PlayBackwards", &Tween::PlayBackwards)
      .Method("Pause", &Tween::Pause)
      .Method("Rewind", &Tween::Rewind)
      .Method("Restart", &Tween::Restart)
      .Method("Complete", &Tween::Complete)
      .Method("Kill", &Tween::Kill)
      .Defaults(false);

  // Constructing goes through `Tweens::NewSequence`, which puts the sequence on the live list. One
  // made in any other way would not be moved by the frame loop.
  types.Class<Sequence, Tween>("Host.Sequence")
      .Constructor(&Tweens::NewSequence)
      .Method("Append", &Sequence::Append)
      .Method("Join", &Sequence::Join)
      .Method("Insert", &Sequence::Insert)
      .Method("AppendInterval", &Sequence::AppendInterval)
      .Method("AppendCallback", &Sequence::AppendCallback)
      .Method("InsertCallback", &Sequence::InsertCallback);

  // No constructor here either: scripts get these from `Path` and `LocalPath`.
  types.Class<PathTween, Tween>("Host.PathTween")
      .Method("SetLookAhead", &PathTween::SetLookAhead)
      .Method("SetLookAt", &PathTween::SetLookAt);

  // `Defaults` belongs to the method right before it and fills the last parameters. `Path` called
  // with a transform, points and a duration thus runs with `PathType::Linear`, `PathMode::Full3D`
  // and a resolution of 10. Keep each `Defaults` next to its method when adding or moving entries.
  types.Class<Tweens>("Host.Tweens")
      .StaticMethod("To", &Tweens::To)
      .StaticMethod("Move", &Tweens::Move)
      .StaticMethod("LocalMove", &Tweens::LocalMove)
      .StaticMethod("Rotate", &Tweens::Rotate)
      .StaticMethod("LocalRotate", &Tweens::LocalRotate)
      .StaticMethod("Scale", &Tweens::Scale)
      .StaticMethod("LookAt", &Tweens::LookAt)
      .StaticMethod("Path", &StartPath<false>)
      .Defaults(PathType::Linear, PathMode::Full3D, 10)
      .StaticMethod("LocalPath", &StartPath<true>)
      .Defaults(PathType::Linear, PathMode::Full3D, 10)
      .StaticMethod("Find", &Tweens::Find)
      .StaticMethod("IsTweening", &Tweens::IsTweening)
      .StaticMethod("Kill", &Tweens::Kill)
      .Defaults(false)
      .StaticMethod("KillAll", &Tweens::KillAll)
      .Defaults(false);
}

}  // namespace motte::inline host
