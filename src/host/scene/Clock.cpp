/*
 * Keeps a running clock, real or stepped, and a snapshot of it for the current frame. `BeginFrame`
 * takes the snapshot; then `NextFixedStep` is called until it returns false, with one fixed step's
 * work after each true. The stepped values are atomic because other threads may read the running
 * clock, while the snapshot belongs to the main thread.
 */
#include "host/scene/Clock.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>

#include "host/core/Error.h"

namespace motte::inline host {
namespace {

const auto processStart = std::chrono::steady_clock::now();

std::atomic<bool> _stepped = false;
std::atomic<double> _steppedTime = 0;
/// The calendar time at which the stepped clock read 0.
std::atomic<int64_t> _steppedOriginTicks = 0;

// Sums are kept as doubles, so that they do not drift.
struct {
  double time = 0, delta = 0, unscaledTime = 0, unscaledDelta = 0, fixedTime = 0;
  float scale = 1, fixedDelta = 0.02F;
  int64_t count = 0;
  bool inFixedStep = false;
} _frame;

int64_t TicksOf(double seconds) { return std::llround(seconds * DateTime::kTicksPerSecond); }

}  // namespace

float Clock::time() { return static_cast<float>(_frame.inFixedStep ? _frame.fixedTime : _frame.time); }
float Clock::deltaTime() { return _frame.inFixedStep ? _frame.fixedDelta : static_cast<float>(_frame.delta); }
float Clock::unscaledTime() { return static_cast<float>(_frame.unscaledTime); }
float Clock::unscaledDeltaTime() { return static_cast<float>(_frame.unscaledDelta); }
int64_t Clock::frameCount() { return _frame.count; }
float Clock::timeScale() { return _frame.scale; }
float Clock::fixedDeltaTime() { return _frame.fixedDelta; }
bool Clock::isStepped() { return _stepped; }

void Clock::SetTimeScale(float scale) {
  // Put as a negation so that NaN is refused too.
  if (!(scale >= 0 && scale <= 100)) throw Error("The time scale must be from 0 to 100");
  _frame.scale = scale;
}

void Clock::SetFixedDeltaTime(float seconds) {
  // The lower bound also lets `NextFixedStep` come to an end: with a step of 0 the fixed time
  // would never pass the frame's.
  if (!(seconds >= 1e-4F && seconds <= 10)) throw Error("A fixed step must last from 0.0001 to 10 seconds");
  _frame.fixedDelta = seconds;
}

double Clock::realTime() {
  if (_stepped) return _steppedTime;
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - processStart).count();
}

DateTime Clock::UtcNow() {
  return _stepped ? DateTime{_steppedOriginTicks + TicksOf(_steppedTime)} : DateTime::SystemNow();
}

void Clock::Step(double seconds) {
  if (!_stepped) {
    // Goes on from the frame's start, not from the present moment, so the next frame's delta is
    // exactly what was stepped. With a frame begun at 5.0, `Step(0.1)` gives 5.1 even if 5.013 has
    // really been reached.
    _steppedTime = _frame.unscaledTime;
    _steppedOriginTicks = DateTime::SystemNow().ticks - TicksOf(_frame.unscaledTime);
    // Set last, so that a thread that sees it also finds the time and origin in place.
    _stepped = true;
  }
  _steppedTime += seconds;
}

void Clock::Reset() {
  // Frames go on being numbered, since whatever remembers a frame by its number takes them to only ever rise.
  _frame = {.count = _frame.count};
  _steppedOriginTicks = DateTime::SystemNow().ticks;
  _steppedTime = 0;
  _stepped = true;
}

void Clock::BeginFrame() {
  const double now = realTime();
  _frame.unscaledDelta = now - _frame.unscaledTime;
  _frame.unscaledTime = now;
  // The cap comes before the scale: a stall of 2 seconds at scale 2 gives a delta of 2/3, while
  // the unscaled delta stays 2.
  _frame.delta =
      _frame.scale * (_stepped ? _frame.unscaledDelta : std::min<double>(_frame.unscaledDelta, kMaxDeltaTime));
  _frame.time += _frame.delta;
  ++_frame.count;
}

bool Clock::NextFixedStep() {
  constexpr double kRoundingSlack = 1e-6;
  // At time 0.05 with steps of 0.02, two are due and 0.01 is left for later frames. The slack
  // keeps rounding from putting off a step that is due. The final false also returns `time` and
  // `deltaTime` to the frame's values.
  _frame.inFixedStep = _frame.fixedTime + _frame.fixedDelta <= _frame.time + kRoundingSlack;
  if (_frame.inFixedStep) _frame.fixedTime += _frame.fixedDelta;
  return _frame.inFixedStep;
}

}  // namespace motte::inline host
