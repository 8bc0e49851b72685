#include "lib/timers/TimerHandle.h"

#include <fmt/format.h>

#include "host/core/Log.h"
#include "lib/timers/vp_Timer.h"

namespace motte {

void TimerHandle::SetId(int id) {
  // An event that has since been reused belongs to somebody else.
  if (id == 0 && Active()) {
    m_Event->Id = 0;
    m_Event->DueTime = 0;
  }
  m_Id = id;
  if (id == 0) return;

  m_Event = vp_Timer::FindActive(id);
  if (!m_Event) return Log::Error(fmt::format("Error: (vp_Timer.Handle) Failed to assign event with Id '{}'.", id));
  m_StartIterations = m_Event->Iterations;
  m_FirstDueTime = m_Event->DueTime;
}

void TimerHandle::Cancel() { vp_Timer::Cancel(this); }

void TimerHandle::Execute() {
  if (Active()) m_Event->DueTime = m_Event->now();
}

void TimerHandle::SetPaused(bool paused) {
  if (Active()) m_Event->Paused = paused;
}

float TimerHandle::Delay() const { return std::nearbyint((m_FirstDueTime - TimeOfInitiation()) * 1000) / 1000; }

float TimerHandle::DurationLeft() const {
  return Active() ? TimeUntilNextIteration() + static_cast<float>(m_Event->Iterations - 1) * m_Event->Interval : 0;
}

float TimerHandle::DurationTotal() const {
  if (!Active()) return 0;
  return m_StartIterations > 1 ? Delay() + static_cast<float>(m_StartIterations) * m_Event->Interval : Delay();
}

}  // namespace motte
