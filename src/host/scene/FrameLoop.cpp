/*
 * Turns queued stage work, component hooks and routines into frames. `Run` repeats `RunFrame`
 * until a quit is flagged or its frame limit is reached, and either sleeps until the next frame is
 * due or steps the clock by a fixed amount. The state is shared by static methods: the quit flag
 * and code are atomic, while the frame rate, pause and focus are plain variables. `Shutdown` is a
 * separate path that outlives failures, where `Run` merely stops.
 */
#include "host/scene/FrameLoop.h"

#include <deque>

#include "host/core/FreedMemory.h"
#include "host/core/Log.h"
#include "host/core/Thread.h"
#include "host/scene/FrameHooks.h"
#include "host/scene/Graveyard.h"
#include "host/scene/Routines.h"
#include "host/scene/Scenes.h"

namespace motte::inline host {
namespace {

using Stage = FrameLoop::Stage;
using SteadyClock = std::chrono::steady_clock;

// The nap taken while paused, and in stepped runs when something is being waited for, so that the
// loop does not spin.
constexpr auto kPollInterval = std::chrono::milliseconds(20);
constexpr int kDefaultFrameRate = 60;

std::atomic<bool> _quitting = false;
std::atomic<int> _quitCode = 0;
int _frameRate = kDefaultFrameRate;
bool _paused = false;
bool _focused = true;

// The array is sized by `Stage::Shutdown`, which must therefore stay the last enumerator.
std::deque<std::function<void()>>& WorkOf(Stage stage) {
  using Stages = std::array<std::deque<std::function<void()>>, static_cast<size_t>(Stage::Shutdown) + 1>;
  return Singleton<Stages>()[static_cast<size_t>(stage)];
}

void RunStage(Stage stage) {
  // By index, because the work may add more.
  const auto& work = WorkOf(stage);
  // The size is read again on each turn, so work added to this stage by a running item still runs
  // in the same pass. Appending to a deque leaves references to its elements valid, so the running
  // function is not moved under itself.
  for (size_t index = 0; index < work.size(); ++index) LogFailureOf(work[index]);
}

/// Logs whatever fails. At shutdown nobody above is left to handle it, and no script is unwound from there.
template <class F>
void RunToTheEnd(F&& work) noexcept {
  try {
    std::forward<F>(work)();
  } catch (const std::exception& failure) {
    Log::Exception(failure);
  } catch (...) {
    Log::Error("A step of the shutdown failed with an exception of an unknown type");
  }
}

/// Sleeps until the next frame is due, and gives that time. A late frame is not made up for.
SteadyClock::time_point WaitForNextFrame(SteadyClock::time_point previous) {
  if (_frameRate <= 0) return SteadyClock::now();
  // At 60 frames a second a frame lasts 16,666,666 ns. After one that took 40 ms the sum is
  // already past, so the current time wins, the sleep returns at once, and the next frame is
  // counted from there.
  const auto due = std::max(previous + std::chrono::nanoseconds(1'000'000'000 / _frameRate), SteadyClock::now());
  std::this_thread::sleep_until(due);
  return due;
}

}  // namespace

template <class... Args>
void FrameLoop::Announce(void (Component::*hook)(Args...), Args... arguments) {
  // Works on a list of handles, because a hook may destroy components further on; those then test
  // false and are skipped.
  for (const Handle<Component>& component : SceneObject::FindComponents<Component>()) {
    if (component && component->_created) LogFailureOf([&] { (component.get()->*hook)(arguments...); });
  }
}

void FrameLoop::Add(Stage stage, std::function<void()> work) { WorkOf(stage).push_back(std::move(work)); }

int FrameLoop::Run(const Options& options) {
  // The limit counts from here, so it holds for this call and not for the life of the process.
  const int64_t firstFrame = Clock::frameCount();
  auto frameStart = SteadyClock::now();
  while (!_quitting && (!options.frames || Clock::frameCount() - firstFrame < *options.frames)) {
    if (options.step) {
      Step(*options.step);
      if (MainThread::TakeWaiting()) std::this_thread::sleep_for(kPollInterval);
    } else {
      RunFrame();
      // Carries the due time forward, not the time of waking, so that oversleeping does not add up
      // over the frames.
      frameStart = WaitForNextFrame(frameStart);
    }
    if (_paused) std::this_thread::sleep_for(kPollInterval);
  }
  return _quitCode;
}

void FrameLoop::Step(double seconds) {
  Clock::Step(seconds);
  RunFrame();
}

void FrameLoop::RunFrame() {
  RunStage(Stage::Events);
  // Tested after the events, so that an event which ends the pause can be received at all, and
  // takes effect in this frame.
  if (_paused) return;

  FrameHooks& hooks = FrameHooks::instance();
  Routines& routines = Routines::instance();
  Clock::BeginFrame();
  MainThread::RunPosted();
  RunStage(Stage::Begin);

  while (Clock::NextFixedStep()) {
    hooks.Run(FrameHooks::kFixedStep);
    RunStage(Stage::FixedStep);
    routines.Run(Wait::Point::AfterFixedStep);
  }

  hooks.Run(FrameHooks::kFrame);
  routines.Run(Wait::Point::AfterFrameHooks);
  RunStage(Stage::Pose);
  RunStage(Stage::Animate);
  hooks.Run(FrameHooks::kLateFrame);
  RunStage(Stage::LateAnimate);

  // Sweeping before the draw keeps objects destroyed by this frame's hooks out of the picture. The
  // second sweep takes what drawing and the end-of-frame routines doomed.
  Graveyard::instance().Sweep();
  RunStage(Stage::Draw);
  routines.Run(Wait::Point::EndOfFrame);
  Graveyard::instance().Sweep();
  FreedMemory::GiveBackIfDue();
}

int FrameLoop::targetFrameRate() { return _frameRate; }

void FrameLoop::SetTargetFrameRate(int framesPerSecond) { _frameRate = framesPerSecond; }

bool FrameLoop::isPaused() { return _paused; }

void FrameLoop::SetPaused(bool isPaused) {
  // The new state is stored before the hooks run, so a hook that asks `isPaused` gets the same
  // answer as its argument.
  if (std::exchange(_paused, isPaused) != isPaused) Announce(&Component::OnPause, isPaused);
}

void FrameLoop::SetFocused(bool isFocused) {
  if (std::exchange(_focused, isFocused) != isFocused) Announce(&Component::OnFocus, isFocused);
}

void FrameLoop::Quit(int exitCode) {
  int success = 0;
  // Replaces only a code of 0: after `Quit(0)`, `Quit(3)` and `Quit(4)` the code is 3. It is
  // stored before the flag, so a loop that sees the flag also finds the code.
  _quitCode.compare_exchange_strong(success, exitCode);
  _quitting = true;
}

bool FrameLoop::isQuitting() { return _quitting; }

void FrameLoop::Shutdown() noexcept {
  _quitting = true;
  // Each step is taken whatever became of the one before: the threads, above all, are joined before the process ends.
  RunToTheEnd([] { Announce(&Component::OnQuit); });
  RunToTheEnd(Scenes::DestroyAll);
  RunToTheEnd(Thread::StopAll);
  // An item leaves the queue before it runs, so one that fails is not tried again, and one that
  // adds more work has that run next.
  for (auto& work = WorkOf(Stage::Shutdown); !work.empty();) {
    const std::function<void()> latest = std::move(work.back());
    work.pop_back();
    RunToTheEnd(latest);
  }
  // For whatever the last scripts started on their way out.
  RunToTheEnd(Scenes::DestroyAll);
  RunToTheEnd(Thread::StopAll);
}

// Work registered through `Add` is left as it is; only the variables of this file go back.
void FrameLoop::Reset() {
  _quitting = false;
  _quitCode = 0;
  _frameRate = kDefaultFrameRate;
  _paused = false;
  _focused = true;
}

}  // namespace motte::inline host
