/*
 * Starts one group of tweeners on a target and follows them until the last has finished. A pointer
 * event or a direct call leads to `Play`, which collects the tweeners and listens to them; a
 * finish takes one off the list, and the last may deactivate the target before the player's own
 * listeners run.
 */
#include "ui/toolkit/tweens/UITweenPlayer.h"

#include "ui/toolkit/tweens/UITweener.h"

namespace motte {

void UITweenPlayer::OnClick() {
  if (trigger == Trigger::Click) Play(true);
}

void UITweenPlayer::OnHover(bool isOver) {
  if (trigger == Trigger::Hover) Play(isOver);
}

void UITweenPlayer::OnPress(bool isPressed) {
  if (trigger == Trigger::Press) Play(isPressed);
}

void UITweenPlayer::Play(bool forward) {
  target().SetActive(true);
  _playing = includeChildren ? target().GetComponentsInChildren<UITweener>() : target().GetComponents<UITweener>();
  std::erase_if(_playing, [this](const Handle<UITweener>& each) { return each->tweenGroup != tweenGroup; });

  for (const Handle<UITweener>& tweener : _playing) {
    if (playDirection == Direction::Toggle) {
      tweener->Toggle();
    } else {
      // Two reversals cancel out: `forward` false with `Reverse` plays forward.
      tweener->Play(forward != (playDirection == Direction::Reverse));
    }
    // Comes after `Play`, since the reset goes to the start of the direction just set.
    if (resetOnPlay) tweener->ResetToBeginning();
    EventDelegate::Add(*tweener->onFinished, {this, &UITweenPlayer::OnTweenerFinished}, true);
  }
}

void UITweenPlayer::OnTweenerFinished() {
  const Handle<UITweener> finished = UITweener::current;
  if (!finished || std::erase(_playing, finished) == 0) return;
  // Tweeners destroyed meanwhile will not report, so they must not hold up the end.
  std::erase_if(_playing, [](const Handle<UITweener>& each) { return !each; });
  if (!_playing.empty()) return;

  // Deactivated first, so that a listener can play it again.
  if (disableWhenFinished ==
      (finished->isForward() ? DisableCondition::AfterForward : DisableCondition::AfterReverse)) {
    target().SetActive(false);
  }
  ExecuteAs(current, *this, onFinished);
}

}  // namespace motte
