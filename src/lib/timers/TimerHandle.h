#pragma once

#include "lib/timers/TimerEvent.h"

namespace motte {

/// `vp_Timer::Handle`: a caller's hold on one scheduled event. Times are seconds on the event's clock. Unless noted, a
/// query gives 0 or false while the handle is not `Active`.
class TimerHandle : public Object {
 public:
  int Id() const { return _id; }
  /// 0 cancels the event. Any other id binds the handle to the scheduled event that has it.
  void SetId(int id);
  /// True until the event has run out or is cancelled.
  bool Active() const { return _event && _id != 0 && _event->Id == _id; }

  void Cancel();
  /// Makes the event due now.
  void Execute();
  bool Paused() const { return Active() && _event->Paused; }
  void SetPaused(bool paused);

  float TimeOfInitiation() const { return Active() ? _event->StartTime : 0; }
  float TimeOfFirstIteration() const { return Active() ? _firstDueTime : 0; }
  float TimeOfNextIteration() const { return Active() ? _event->DueTime : 0; }
  float TimeOfLastIteration() const { return Active() ? _event->now() + DurationLeft() : 0; }
  float TimeUntilNextIteration() const { return Active() ? _event->DueTime - _event->now() : 0; }
  float Interval() const { return Active() ? _event->Interval : 0; }
  /// The first delay, to the millisecond. Also when not active.
  float Delay() const;
  float DurationLeft() const;
  float DurationTotal() const;
  /// How long the event has waited unpaused.
  float Duration() const { return Active() ? _event->LifeTime : 0; }
  /// Also when not active.
  int IterationsTotal() const { return _startIterations; }
  int IterationsLeft() const { return Active() ? _event->Iterations : 0; }

  std::optional<std::string> MethodName() const { return Active() ? _event->MethodName() : std::nullopt; }
  std::string MethodInfo() const { return Active() ? _event->MethodInfo() : TimerEvent().MethodInfo(); }

 private:
  Ref<TimerEvent> _event;
  int _id = 0;
  int _startIterations = 1;
  float _firstDueTime = 0;
};

}  // namespace motte
