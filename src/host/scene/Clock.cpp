#include "host/scene/Clock.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>

#include "host/core/Error.h"

namespace motte::inline host {
namespace {

const auto processStart = std::chrono::steady_clock::now();

std::atomic<bool> stepped = false;
std::atomic<double> steppedTime = 0;
/// The calendar time at which the stepped clock read 0.
std::atomic<int64_t> steppedOriginTicks = 0;

// Sums are kept as doubles, so that they do not drift.
struct {
  double time = 0, delta = 0, unscaledTime = 0, unscaledDelta = 0, fixedTime = 0;
  float scale = 1, fixedDelta = 0.02F;
  int64_t count = 0;
  bool inFixedStep = false;
} frame;

int64_t TicksOf(double seconds) { return std::llround(seconds * DateTime::kTicksPerSecond); }

}  // namespace

float Clock::time() { return static_cast<float>(frame.inFixedStep ? frame.fixedTime : frame.time); }
float Clock::deltaTime() { return frame.inFixedStep ? frame.fixedDelta : static_cast<float>(frame.delta); }
float Clock::unscaledTime() { return static_cast<float>(frame.unscaledTime); }
float Clock::unscaledDeltaTime() { return static_cast<float>(frame.unscaledDelta); }
int64_t Clock::frameCount() { return frame.count; }
float Clock::timeScale() { return frame.scale; }
float Clock::fixedDeltaTime() { return frame.fixedDelta; }
bool Clock::isStepped() { return stepped; }

void Clock::SetTimeScale(float scale) {
  if (!(scale >= 0 && scale <= 100)) throw Error("The time scale must be from 0 to 100");
  frame.scale = scale;
}

void Clock::SetFixedDeltaTime(float seconds) {
  if (!(seconds >= 1e-4F && seconds <= 10)) throw Error("A fixed step must last from 0.0001 to 10 seconds");
  frame.fixedDelta = seconds;
}

double Clock::realTime() {
  if (stepped) return steppedTime;
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - processStart).count();
}

DateTime Clock::UtcNow() {
  return stepped ? DateTime{steppedOriginTicks + TicksOf(steppedTime)} : DateTime::SystemNow();
}

void Clock::Step(double seconds) {
  if (!stepped) {
    steppedTime = frame.unscaledTime;
    steppedOriginTicks = DateTime::SystemNow().ticks - TicksOf(frame.unscaledTime);
    stepped = true;
  }
  steppedTime += seconds;
}

void Clock::Reset() {
  frame = {};
  steppedOriginTicks = DateTime::SystemNow().ticks;
  steppedTime = 0;
  stepped = true;
}

void Clock::BeginFrame() {
  const double now = realTime();
  frame.unscaledDelta = now - frame.unscaledTime;
  frame.unscaledTime = now;
  frame.delta = frame.scale * (stepped ? frame.unscaledDelta : std::min<double>(frame.unscaledDelta, kMaxDeltaTime));
  frame.time += frame.delta;
  ++frame.count;
}

bool Clock::NextFixedStep() {
  constexpr double kRoundingSlack = 1e-6;
  frame.inFixedStep = frame.fixedTime + frame.fixedDelta <= frame.time + kRoundingSlack;
  if (frame.inFixedStep) frame.fixedTime += frame.fixedDelta;
  return frame.inFixedStep;
}

}  // namespace motte::inline host
