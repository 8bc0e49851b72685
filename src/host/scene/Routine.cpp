/*
 * Implements waiting and the nesting of routines. Awaiting a routine hangs its coroutine on the
 * outer promise as `inner`, and `Resume` works at the deep end of that chain until it meets a real
 * wait or the outermost routine ends. Failures are kept in the promise and rethrown one level up.
 */
#include "host/scene/Routine.h"

#include "host/scene/Clock.h"

namespace motte::inline host {

Wait Wait::NextFrame() { return Until(nullptr); }

Wait Wait::Seconds(float scaledSeconds) {
  return Until([due = Clock::time() + scaledSeconds] { return Clock::time() >= due; });
}

Wait Wait::RealSeconds(float seconds) {
  return Until([due = Clock::realTime() + seconds] { return Clock::realTime() >= due; });
}

Wait Wait::Until(std::function<bool()> condition) {
  // A wait made in frame 10 is over in frame 11 at the earliest, even if its condition already
  // holds.
  return {Point::AfterFrameHooks, Clock::frameCount() + 1, std::move(condition)};
}

Wait Wait::FixedStep() { return {Point::AfterFixedStep}; }

Wait Wait::EndOfFrame() { return {Point::EndOfFrame}; }

bool Wait::IsOver() const { return Clock::frameCount() >= earliestFrame && (!condition || condition()); }

Routine::promise_type::InnerRoutine Routine::promise_type::await_transform(Routine next) {
  // Takes the handle over, so the destructor of `next` does not destroy the coroutine.
  inner = std::exchange(next._coroutine, nullptr);
  return {{}, this};
}

void Routine::promise_type::InnerRoutine::await_resume() const {
  // `ended` owns the finished coroutine and destroys it even when its failure is rethrown.
  const Routine ended(std::exchange(outer->inner, nullptr));
  if (const std::exception_ptr& failure = ended._coroutine.promise().failure) std::rethrow_exception(failure);
}

Routine::promise_type::~promise_type() {
  if (inner) inner.destroy();
}

Routine::~Routine() {
  if (_coroutine) _coroutine.destroy();
}

std::coroutine_handle<Routine::promise_type> Routine::innermost() const {
  auto coroutine = _coroutine;
  while (coroutine.promise().inner && !coroutine.promise().inner.done()) coroutine = coroutine.promise().inner;
  return coroutine;
}

bool Routine::Resume() {
  // Entering an inner routine and coming back from one take no time.
  while (!_coroutine.done()) {
    const auto coroutine = innermost();
    coroutine.resume();
    // Suspended without an inner routine means a real wait. Otherwise the loop goes on, to start
    // the new inner routine or return to the outer one.
    if (!coroutine.done() && !coroutine.promise().inner) return true;
  }
  if (const std::exception_ptr& failure = _coroutine.promise().failure) std::rethrow_exception(failure);
  return false;
}

}  // namespace motte::inline host
