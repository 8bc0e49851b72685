/*
 * Estimates the server's clock by adding the local time that has passed since the last update to
 * the server time it brought. `InitTime` starts a tick that runs the registered actions and then,
 * if the last update is too old, sends an event asking for a new one. `UpdateTime` takes the
 * answer and allows the next request.
 */
#include "net/clock/ServerTimeManager.h"

#include "host/script/CallOrThrow.h"
#include "lib/events/EventManager.h"
#include "lib/events/GameEventType.h"
#include "lib/logging/LogManager.h"
#include "lib/timers/vp_Timer.h"
#include "lib/util/TimeUtil.h"

namespace motte {

double ServerTimeManager::curTime() const { return _serverTime > 0 ? _serverTime + static_cast<double>(elapsed()) : 0; }

int64_t ServerTimeManager::elapsed() const {
  // From seconds to milliseconds: an update of 1000000 taken at 20 s makes `curTime` 1002500 at
  // 22.5 s.
  return static_cast<int64_t>((TimeUtil::unscaledTime - _clientTime) * 1000);
}

void ServerTimeManager::UpdateTime(double time) {
  // Cleared even for a time of 0 or less, so that a failed answer does not block later requests.
  _isSyncPending = false;
  if (time > 0) {
    _serverTime = time;
    _clientTime = TimeUtil::unscaledTime;
  }
}

void ServerTimeManager::InitTime() {
  constexpr int kWithoutEnd = -1;
  // Without this, a second call would leave two ticks running.
  _timer->Cancel();
  vp_Timer::In(1, Action(this, &ServerTimeManager::TimeCount).Named("TimeCount"), kWithoutEnd, _timer, true);
}

void ServerTimeManager::AddTimeCountEvent(std::string_view key, TimeCountAction action, Value parm) {
  _timeCountEvents[key] = {std::move(action), std::move(parm)};
}

void ServerTimeManager::RemoveTimeCountEvent(std::string_view key) { _timeCountEvents.Remove(key); }

void ServerTimeManager::TimeCount() {
  LogManager::instance().WriteLog(false);
  RunTimeCountEvents();
  // Nothing is asked for before the first valid update. With the default of 15000, an age of
  // exactly 15000 is not enough yet.
  if (_serverTime > 0 && !_isSyncPending && elapsed() > updateTime) {
    // Set before the event goes out, so that a handler which calls `UpdateTime` at once can clear
    // it again.
    _isSyncPending = true;
    EventManager::instance().SendEvent(GameEventType::GAME_SERVER_TIME_UPDATE);
  }
}

void ServerTimeManager::RunTimeCountEvents() {
  // The keys are copied because an action may add or remove entries, which would disturb a walk
  // over the map itself.
  std::vector<std::string> keys;
  for (const auto& [key, event] : _timeCountEvents) keys.push_back(key);

  for (const std::string& key : keys) {
    // Looked up afresh, since an earlier action of this tick may have removed the key.
    const TimeCountEvent* found = _timeCountEvents.Find(key);
    if (!found) continue;
    // A copy, since the action may remove itself.
    if (const TimeCountEvent event = *found; event.action) {
      CallOrThrow(event.action, event.parm);
    } else {
      // An entry without an action has nothing to run and is dropped at its first tick.
      _timeCountEvents.Remove(key);
    }
  }
}

}  // namespace motte
