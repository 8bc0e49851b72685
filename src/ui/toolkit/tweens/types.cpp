#include "host/core/Describe.h"
#include "host/tween/AnimationCurve.h"
#include "ui/toolkit/tweens/UIPropertyTweener.h"
#include "ui/toolkit/tweens/UITweenPlayer.h"

namespace motte {
namespace {

template <class Tweener>
void DescribeTweener(Types& types, std::string name) {
  types.Class<Tweener, UITweener>(std::move(name))
      .StaticMethod("Begin", &Tweener::Begin)
      .Field("from", &Tweener::from, kScript | kStored)
      .Field("to", &Tweener::to, kScript | kStored)
      .Property("value", &Tweener::value, &Tweener::SetValue);
}

}  // namespace

void DescribeUiToolkitTweens(Types& types) {
  using Style = UITweener::Style;
  types.Enum<Style>("UITweener.Style", {{"Once", Style::Once}, {"Loop", Style::Loop}, {"PingPong", Style::PingPong}});
  types.Class<UITweener, Component>("UITweener")
      .StaticField("current", &UITweener::current, kScript | kReadOnly)
      .Field("method", &UITweener::method, kScript | kStored)
      .Field("animationCurve", &UITweener::animationCurve, kScript | kStored)
      .Field("style", &UITweener::style, kScript | kStored)
      .Field("delay", &UITweener::delay, kScript | kStored)
      .Field("duration", &UITweener::duration, kScript | kStored)
      .Field("ignoreTimeScale", &UITweener::ignoreTimeScale, kScript | kStored)
      .Field("tweenGroup", &UITweener::tweenGroup, kScript | kStored)
      .Field("onFinished", &UITweener::onFinished, kScript | kStored)
      .Property("isForward", &UITweener::isForward)
      .Method("Sample", &UITweener::Sample)
      .Method("Play", &UITweener::Play)
      .Method("PlayForward", &UITweener::PlayForward)
      .Method("PlayReverse", &UITweener::PlayReverse)
      .Method("Toggle", &UITweener::Toggle)
      .Method("ResetToBeginning", &UITweener::ResetToBeginning)
      .Property("tweenFactor", &UITweener::tweenFactor, &UITweener::Sample);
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
  types.Class<UITweenPlayer, UIEventReceiver>("UITweenPlayer")
      .StaticField("current", &UITweenPlayer::current, kScript | kReadOnly)
      .Field("tweenTarget", &UITweenPlayer::tweenTarget, kScript | kStored)
      .Field("tweenGroup", &UITweenPlayer::tweenGroup, kScript | kStored)
      .Field("includeChildren", &UITweenPlayer::includeChildren, kScript | kStored)
      .Field("trigger", &UITweenPlayer::trigger, kScript | kStored)
      .Field("playDirection", &UITweenPlayer::playDirection, kScript | kStored)
      .Field("resetOnPlay", &UITweenPlayer::resetOnPlay, kScript | kStored)
      .Field("disableWhenFinished", &UITweenPlayer::disableWhenFinished, kScript | kStored)
      .Field("onFinished", &UITweenPlayer::onFinished, kScript | kStored)
      .Method("Play", &UITweenPlayer::Play)
      .Defaults(true);
}

}  // namespace motte
