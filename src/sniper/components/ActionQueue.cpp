/*
 * Runs queued callbacks in order, each one receiving Next as the call that moves the queue on.
 */
#include "sniper/components/ActionQueue.h"

#include <cmath>

#include "lib/timers/vp_Timer.h"

namespace motte {

void ActionQueue::AddAction(NextAction action) { actionList.push_back(std::move(action)); }

void ActionQueue::AddDelay(float seconds) {
  // Cuts to whole milliseconds: 1.2345 becomes 1.234. A negative delay counts as 0 below.
  const float delay = std::trunc(seconds * 1000) / 1000;
  actionList.emplace_back(this, [delay](Action next) {
    vp_Timer::In(std::max(delay, 0.0F), std::move(next), Ref<vp_Timer::Handle>(), true);
  });
}

void ActionQueue::QueueStart() {
  actionIndex = -1;
  Next();
}

bool ActionQueue::IsFinished() const {
  return actionList.empty() || actionIndex >= static_cast<int>(actionList.size());
}

void ActionQueue::Next() {
  ++actionIndex;
  if (IsFinished()) {
    actionList.clear();
    return;
  }
  // The action may add to the list, or start the queue again.
  const NextAction action = actionList[static_cast<size_t>(actionIndex)];
  // Runs a copy, so the callable outlives a list that grows or is cleared meanwhile.
  action(Action(this, &ActionQueue::Next));
}

}  // namespace motte
