/*
 * Keeps a tween's place in time and calls its callbacks. Advance, Rewind and Complete move it
 * through Seek, which starts it on first use, has Show split the position into a loop and a time
 * for Apply, and then reports updates, finished loops and the end. Callbacks may kill or move the
 * tween from within, so Seek and Show remember the count in `_seeks` and stop once it has changed
 * or the tween is killed.
 */
#include "host/tween/Tween.h"

#include <limits>

#include "host/core/Log.h"

namespace motte::inline host {
namespace {

constexpr double kBeforeStart = -1;
/// A long frame passes many short loops, but reports no more than this.
constexpr double kMaxStepsReported = 100;

}  // namespace

void Tween::Fire(const Action& callback) { LogFailureOf(callback); }

float Tween::ShareAt(float time) const {
  if (time < 0) return 0;
  if (_duration == 0) return 1;
  if (customEase) return customEase(time, _duration, overshoot, period);
  // The period is in the units of the duration: 0.6 of 2 seconds is a share of 0.3.
  return Eased(ease, time / _duration, overshoot, period / _duration);
}

double Tween::totalDuration() const {
  return isEndless() ? std::numeric_limits<double>::infinity() : static_cast<double>(_duration) * std::max(loops, 1);
}

void Tween::Play() {
  const bool isAtEnd = _isBackwards ? _position == 0 : _isComplete;
  if (!isControllable() || _isPlaying || isAtEnd) return;
  _isPlaying = true;
  if (_hasStarted) Fire(onPlay);
}

void Tween::PlayForward() {
  _isBackwards = false;
  Play();
}

void Tween::PlayBackwards() {
  _isBackwards = true;
  Play();
}

void Tween::Pause() {
  if (isControllable() && std::exchange(_isPlaying, false)) Fire(onPause);
}

void Tween::Rewind() {
  if (!isControllable()) return;
  _isPlaying = false;
  _delayPassed = 0;
  // A tween of no length can be complete at position 0 and still has to be rewound.
  if (_position == 0 && !_isComplete) return;
  Seek(kBeforeStart, false);
  Fire(onRewind);
}

void Tween::Restart() {
  Rewind();
  PlayForward();
}

void Tween::Complete() {
  if (!isControllable() || _isComplete || isEndless()) return;
  _delayPassed = delay;
  Seek(std::numeric_limits<float>::max(), true);
}

void Tween::Kill(bool complete) {
  if (complete) Complete();
  if (std::exchange(_isKilled, true)) return;
  _isPlaying = false;
  // The settings are emptied before OnKilled and onKill run; `last` keeps onKill alive for its
  // call.
  const TweenSettings last = std::exchange<TweenSettings>(*this, {});
  target = {};
  OnKilled();
  Fire(last.onKill);
}

void Tween::Advance(float seconds) {
  if (!_isPlaying || !(seconds > 0)) return;
  if (_isBackwards) {
    Seek(_position > seconds ? _position - seconds : kBeforeStart, true);
    if (_position == 0 && _isBackwards && std::exchange(_isPlaying, false)) Fire(onRewind);
    return;
  }
  // What a frame has left over goes to the tween: with 0.1 of the delay left, a frame of 0.3
  // advances it by 0.2.
  if (const float wait = delay - _delayPassed; wait > 0) {
    _delayPassed += seconds;
    if (seconds < wait) return;
    seconds -= wait;
  }
  Seek(_position + seconds, true);
}

void Tween::Start() {
  // Set first, so that a seek from a callback below does not start it again.
  _hasStarted = true;
  const float length = Prepare();
  // Until now the duration held a speed: a length of 10 at 5 per second lasts 2 seconds.
  if (isSpeedBased) _duration = _duration > 0 && length > 0 ? std::min(length / _duration, kMaxDuration) : 0;
  Fire(onStart);
  Fire(onPlay);
}

void Tween::Seek(double position, bool notify, double outerIncrements) {
  if (isOrphaned()) Kill();
  const unsigned seek = ++_seeks;
  const auto goesOn = [&] { return !_isKilled && _seeks == seek; };
  const bool wasComplete = _isComplete;
  const double loopsBefore = _completedLoops;

  try {
    if (goesOn() && !_hasStarted) Start();
    if (goesOn()) Show(position, notify, outerIncrements);
  } catch (const std::exception& failure) {
    Log::Exception(failure);
    Kill();
  }
  if (!notify || !goesOn()) return;

  Fire(onUpdate);
  auto steps = static_cast<int>(std::min(std::abs(_completedLoops - loopsBefore), kMaxStepsReported));
  // Going back from the very end finishes no loop.
  if (wasComplete) --steps;
  for (; steps > 0 && goesOn(); --steps) Fire(onStepComplete);
  if (_isComplete && !wasComplete && goesOn()) Finish();
}

Tween::Moment Tween::MomentIn(double loop, double time, double outerIncrements, bool notify) const {
  // Odd loops run back: of 2 seconds, 0.5 becomes 1.5. A time before the start becomes 3 and is
  // cut to 2 below.
  if (loopType == LoopType::Yoyo && std::fmod(loop, 2) == 1) time = _duration - time;
  const double increments =
      loopType == LoopType::Incremental ? loop + outerIncrements * std::max(loops, 1) : outerIncrements;
  return {std::min(static_cast<float>(time), _duration), increments, notify};
}

void Tween::Show(double position, bool notify, double outerIncrements) {
  const auto show = [&, seek = _seeks](double loop, double time, bool notifies) {
    if (!_isKilled && _seeks == seek) Apply(MomentIn(loop, time, outerIncrements, notifies));
  };

  _isComplete = position >= totalDuration();
  _position = std::clamp(position, 0.0, totalDuration());
  // With 3 loops of 1 second, 2.5 has 2 completed and shows loop 2; at 3 all are completed, and
  // loop 2 stays in view at its end.
  _completedLoops = _isComplete ? std::max(loops, 1) : _position > 0 ? std::floor(_position / _duration) : 0;
  const double loop = _isComplete ? _completedLoops - 1 : _completedLoops;

  // A sequence's callbacks and a path's last point must not be jumped over on the way into another loop.
  if (const double left = std::exchange(_loop, loop); left != loop) {
    const bool isForward = loop > left;
    // The loop that is left is shown to its edge, then the new one is set to its near edge in
    // silence. A yoyo turns where it is and needs no second step.
    show(left, isForward ? _duration : kBeforeStart, notify);
    if (loopType != LoopType::Yoyo) show(loop, isForward ? kBeforeStart : _duration, false);
  }
  const double time = _isComplete ? _duration : std::max(_position - loop * _duration, 0.0);
  // Tests the position asked for, as `_position` is already clamped to 0.
  show(loop, position < 0 ? kBeforeStart : time, notify);
}

void Tween::Finish() {
  // Cleared before the callback, so that a restart from there can be told apart.
  _isPlaying = false;
  Fire(onComplete);
  // The callback may have restarted it.
  if (_isComplete && !_isPlaying && autoKill && !_isNested) Kill();
}

}  // namespace motte::inline host
