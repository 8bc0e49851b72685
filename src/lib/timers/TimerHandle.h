#pragma once

#include "lib/timers/TimerEvent.h"

namespace motte {

/// `vp_Timer::Handle`: a caller's hold on one scheduled event. Times are seconds on the event's clock. Unless noted, a
/// query gives 0 or false while the handle is not `Active`.
class TimerHandle : public Object {
 public:
  int Id() const { return m_Id; }
  /// 0 cancels the event. Any other id binds the handle to the scheduled event that has it.
  void SetId(int id);
  /// True until the event has run out or is cancelled.
  bool Active() const { return m_Event && m_Id != 0 && m_Event->Id == m_Id; }

  void Cancel();
  /// Makes the event due now.
  void Execute();
  bool Paused() const { return Active() && m_Event->Paused; }
  void SetPaused(bool paused);

  float TimeOfInitiation() const { return Active() ? m_Event->StartTime : 0; }
  float TimeOfFirstIteration() const { return Active() ? m_FirstDueTime : 0; }
  float TimeOfNextIteration() const { return Active() ? m_Event->DueTime : 0; }
  float TimeOfLastIteration() const { return Active() ? m_Event->now() + DurationLeft() : 0; }
  float TimeUntilNextIteration() const { return Active() ? m_Event->DueTime - m_Event->now() : 0; }
  float Interval() const { return Active() ? m_Event->Interval : 0; }
  /// The first delay, to the millisecond. Also when not active.
  float Delay() const;
  float DurationLeft() const;
  float DurationTotal() const;
  /// How long the event has waited unpaused.
  float Duration() const { return Active() ? m_Event->LifeTime : 0; }
  /// Also when not active.
  int IterationsTotal() const { return m_StartIterations; }
  int IterationsLeft() const { return Active() ? m_Event->Iterations : 0; }

  std::optional<std::string> MethodName() const { return Active() ? m_Event->MethodName() : std::nullopt; }
  std::string MethodInfo() const { return Active() ? m_Event->MethodInfo() : TimerEvent().MethodInfo(); }

 private:
  Ref<TimerEvent> m_Event;
  int m_Id = 0;
  int m_StartIterations = 1;
  float m_FirstDueTime = 0;
};

}  // namespace motte
