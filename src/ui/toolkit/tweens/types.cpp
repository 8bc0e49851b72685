#include "host/core/Describe.h"
#include "host/tween/AnimationCurve.h"
#include "ui/toolkit/tweens/UIPropertyTweener.h"
#include "ui/toolkit/tweens/UITweenPlayer.h"

namespace motte {
namespace {

constexpr unsigned kBoth = kScript | kStored;

template <class Tweener>
void DescribeTweener(Types& types, std::string name) {
  types.Class<Tweener, UITweener>(std::move(name))
      .StaticMethod("Begin", &Tweener::Begin)
      .Field("from", &Tweener::from, kBoth)
      .Field("to", &Tweener::to, kBoth)
      .Property("value", &Tweener::value, &Tweener::SetValue);
}

}  // namespace

void DescribeUiToolkitTweens(Types& types) {
  using Style = UITweener::Style;
  types.Enum<Style>("UITweener.Style", {{"Once", Style::Once}, {"Loop", Style::Loop}, {"PingPong", Style::PingPong}});
  types.Class<UITweener, Component>("UITweener")
      .StaticField("current", &UITweener::current, kScript | kReadOnly)
      .Field("method", &UITweener::method, kBoth)
      .Field("animationCurve", &UITweener::animationCurve, kBoth)
      .Field("style", &UITweener::style, kBoth)
      .Field("delay", &UITweener::delay, kBoth)
      .Field("duration", &UITweener::duration, kBoth)
      .Field("ignoreTimeScale", &UITweener::ignoreTimeScale, kBoth)
      .Field("tweenGroup", &UITweener::tweenGroup, kBoth)
      .Field("onFinished", &UITweener::onFinished, kBoth)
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
      .Field("tweenTarget", &UITweenPlayer::tweenTarget, kBoth)
      .Field("tweenGroup", &UITweenPlayer::tweenGroup, kBoth)
      .Field("includeChildren", &UITweenPlayer::includeChildren, kBoth)
      .Field("trigger", &UITweenPlayer::trigger, kBoth)
      .Field("playDirection", &UITweenPlayer::playDirection, kBoth)
      .Field("resetOnPlay", &UITweenPlayer::resetOnPlay, kBoth)
      .Field("disableWhenFinished", &UITweenPlayer::disableWhenFinished, kBoth)
      .Field("onFinished", &UITweenPlayer::onFinished, kBoth)
      .Method("Play", &UITweenPlayer::Play)
      .Defaults(true);
}

}  // namespace motte
