/*
 * Describes the tweeners and their player to the type registry. What all tweeners share is
 * described once, on the base; a template then adds the start, end and value of each concrete
 * kind. The enums described here come just ahead of the class that uses them.
 */
#include "host/core/Describe.h"
#include "host/tween/AnimationCurve.h"
#include "ui/toolkit/tweens/UIPropertyTweener.h"
#include "ui/toolkit/tweens/UITweenPlayer.h"

namespace motte {
namespace {

// One body serves every kind, since `Begin`, `from`, `to` and `value` have the same names in each
// `UIPropertyTweener` and only their type differs: a float for alpha, a colour for tint, a vector
// for size.
template <class Tweener>
void DescribeTweener(Types& types, std::string name) {
  // `value` lacks the `kScriptStored` of `from` and `to`: it is not held by the tweener but read
  // from the object and written to it.
  types.Class<Tweener, UITweener>(std::move(name))
      .StaticMethod("Begin", &Tweener::Begin)
      .Field("from", &Tweener::from, kScriptStored)
      .Field("to", &Tweener::to, kScriptStored)
      .Property("value", &Tweener::value, &Tweener::SetValue);
}

}  // namespace

void DescribeUiToolkitTweens(Types& types) {
  using Style = UITweener::Style;
  types.Enum<Style>("UITweener.Style", {{"Once", Style::Once}, {"Loop", Style::Loop}, {"PingPong", Style::PingPong}});
  // `tweenFactor` is written through `Sample`, so setting it clamps and shows the new point at
  // once: 1.5 becomes 1. `isForward` names only a getter; `Play` is the way to choose the
  // direction. `current` is read-only, as it belongs to the run of `onFinished`.
  types.Class<UITweener, Component>("UITweener")
      .StaticField("current", &UITweener::current, kScript | kReadOnly)
      .Field("method", &UITweener::method, kScriptStored)
      .Field("animationCurve", &UITweener::animationCurve, kScriptStored)
      .Field("style", &UITweener::style, kScriptStored)
      .Field("delay", &UITweener::delay, kScriptStored)
      .Field("duration", &UITweener::duration, kScriptStored)
      .Field("ignoreTimeScale", &UITweener::ignoreTimeScale, kScriptStored)
      .Field("tweenGroup", &UITweener::tweenGroup, kScriptStored)
      .Field("onFinished", &UITweener::onFinished, kScriptStored)
      .Property("isForward", &UITweener::isForward)
      .Method("Sample", &UITweener::Sample)
      .Method("Play", &UITweener::Play)
      .Method("PlayForward", &UITweener::PlayForward)
      .Method("PlayReverse", &UITweener::PlayReverse)
      .Method("Toggle", &UITweener::Toggle)
      .Method("ResetToBeginning", &UITweener::ResetToBeginning)
      .Property("tweenFactor", &UITweener::tweenFactor, &UITweener::Sample);
  // Each alias is a class of its own and needs its own call; a new kind of property has to be
  // added here to be described.
  DescribeTweener<UITweenAlpha>(types, "UITweenAlpha");
  DescribeTweener<UITweenColor>(types, "UITweenColor");
  DescribeTweener<UITweenSize>(types, "UITweenSize");
  DescribeTweener<UITweenPosition>(types, "UITweenPosition");
  DescribeTweener<UITweenRotation>(types, "UITweenRotation");
  DescribeTweener<UITweenScale>(types, "UITweenScale");

  using Trigger = UITweenPlayer::Trigger;
  types.Enum<Trigger>(
      "UITweenPlayer.Trigger",
      {{"Manual", Trigger::Manual}, {"Click", Trigger::Click}, {"Hover", Trigger::Hover}, {"Press", Trigger::Press}});
  using Direction = UITweenPlayer::Direction;
  types.Enum<Direction>(
      "UITweenPlayer.Direction",
      {{"Forward", Direction::Forward}, {"Reverse", Direction::Reverse}, {"Toggle", Direction::Toggle}});
  using DisableCondition = UITweenPlayer::DisableCondition;
  types.Enum<DisableCondition>("UITweenPlayer.DisableCondition", {{"Never", DisableCondition::Never},
                                                                  {"AfterForward", DisableCondition::AfterForward},
                                                                  {"AfterReverse", DisableCondition::AfterReverse}});
  // `Play` is described but the pointer handlers are not; they only call it when `trigger`
  // matches.
  types.Class<UITweenPlayer, UIEventReceiver>("UITweenPlayer")
      .StaticField("current", &UITweenPlayer::current, kScript | kReadOnly)
      .Field("tweenTarget", &UITweenPlayer::tweenTarget, kScriptStored)
      .Field("tweenGroup", &UITweenPlayer::tweenGroup, kScriptStored)
      .Field("includeChildren", &UITweenPlayer::includeChildren, kScriptStored)
      .Field("trigger", &UITweenPlayer::trigger, kScriptStored)
      .Field("playDirection", &UITweenPlayer::playDirection, kScriptStored)
      .Field("resetOnPlay", &UITweenPlayer::resetOnPlay, kScriptStored)
      .Field("disableWhenFinished", &UITweenPlayer::disableWhenFinished, kScriptStored)
      .Field("onFinished", &UITweenPlayer::onFinished, kScriptStored)
      .Method("Play", &UITweenPlayer::Play)
      .Defaults(true);
}

}  // namespace motte
