/*
 * Ties a caller's handle to a scheduled event by id and works out delays and durations from that
 * event. The handle keeps its event after the run ends, so a differing id is what shows that the
 * event is no longer its own.
 */
#include "lib/timers/TimerHandle.h"

#include <fmt/format.h>

#include "host/core/Log.h"
#include "lib/timers/vp_Timer.h"

namespace motte {

void TimerHandle::SetId(int id) {
  // An event that has since been reused belongs to somebody else.
  if (id == 0 && Active()) {
    _event->Id = 0;
    _event->DueTime = 0;
  }
  _id = id;
  if (id == 0) return;

  _event = vp_Timer::FindActive(id);
  if (!_event) return Log::Error(fmt::format("Error: (vp_Timer.Handle) Failed to assign event with Id '{}'.", id));
  _startIterations = _event->Iterations;
  _firstDueTime = _event->DueTime;
}

void TimerHandle::Cancel() { vp_Timer::Cancel(this); }

void TimerHandle::Execute() {
  if (Active()) _event->DueTime = _event->now();
}

void TimerHandle::SetPaused(bool paused) {
  if (Active()) _event->Paused = paused;
}

float TimerHandle::Delay() const { return std::nearbyint((_firstDueTime - TimeOfInitiation()) * 1000) / 1000; }

float TimerHandle::DurationLeft() const {
  // With 3 runs left at 2 s apart and the next due in 0.5 s, this gives 0.5 + 2 * 2 = 4.5.
  return Active() ? TimeUntilNextIteration() + static_cast<float>(_event->Iterations - 1) * _event->Interval : 0;
}

float TimerHandle::DurationTotal() const {
  if (!Active()) return 0;
  return _startIterations > 1 ? Delay() + static_cast<float>(_startIterations) * _event->Interval : Delay();
}

}  // namespace motte
