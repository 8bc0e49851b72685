/*
 * Advances a factor between 0 and 1 frame by frame, eases it and hands the result to the subclass.
 * A frame first uses up the delay, then steps in the present direction; at the end the tween
 * wraps, turns round or finishes.
 */
#include "ui/toolkit/tweens/UITweener.h"

#include "host/scene/Clock.h"
#include "host/tween/AnimationCurve.h"

namespace motte {

void UITweener::Sample(float factor) {
  _factor = factor > 0 ? std::min(factor, 1.0F) : 0;
  OnSample(animationCurve ? animationCurve->Evaluate(_factor) : Eased(method, _factor));
}

void UITweener::Play(bool forward) {
  _isForward = forward;
  SetEnabled(true);
}

void UITweener::ResetToBeginning() {
  _waited = 0;
  Sample(_isForward ? 0 : 1);
}

void UITweener::PlayAnew(float seconds) {
  duration = seconds;
  delay = 0;
  style = Style::Once;
  onFinished = New<EventList>();
  _isForward = true;
  SetEnabled(seconds > 0);
  Sample(seconds > 0 ? 0 : 1);
}

void UITweener::OnFrame() {
  float seconds = ignoreTimeScale ? Clock::unscaledDeltaTime() : Clock::deltaTime();
  // Time beyond the delay counts at once: with 0.1 s left, a frame of 0.3 s moves the tween by 0.2
  // s.
  if (const float wait = delay - _waited; wait > 0) {
    _waited += seconds;
    seconds = std::max(seconds - wait, 0.0F);
  }
  const bool repeats = (style == Style::Loop || style == Style::PingPong) && duration > 0;
  const float step = duration > 0 ? seconds / duration : _waited < delay ? 0 : 1;
  const float factor = _factor + (_isForward ? step : -step);

  if (_isForward ? factor < 1 : factor > 0) return Sample(factor);
  if (!repeats) return Finish();
  const float lap = std::floor(factor);
  // An odd lap turns: forward to 1.25 shows 0.75 going back; backward to -0.25, which is lap -1,
  // shows 0.25 going forward.
  const bool turns = style == Style::PingPong && std::fmod(lap, 2.0F) != 0;
  if (turns) _isForward = !_isForward;
  Sample(turns ? 1 - (factor - lap) : factor - lap);
}

void UITweener::Finish() {
  Sample(_isForward ? 1 : 0);
  // Disabled before the listeners run, so that one of them can play it again.
  SetEnabled(false);
  ExecuteAs(current, *this, onFinished);
}

}  // namespace motte
