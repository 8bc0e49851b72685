#pragma once

#include "host/core/Callback.h"
#include "host/core/OrderedMap.h"
#include "lib/timers/TimerHandle.h"

namespace motte {

/// The client's estimate of the game server's clock, and a tick that runs once a second. Main thread only.
class ServerTimeManager : public Object {
 public:
  using TimeCountAction = Callback<void(const Value& parm)>;

  static ServerTimeManager& instance() { return Singleton<ServerTimeManager>(); }

  /// In milliseconds; 0 before the first update. All reads within one frame give the same value.
  double curTime() const;
  /// Takes the server's time in milliseconds. One of 0 or less only settles the pending request for it.
  void UpdateTime(double time);

  /// Starts the tick, or starts it over.
  void InitTime();
  /// Calls `action(parm)` in every tick from the next one on. It replaces what the key held.
  void AddTimeCountEvent(std::string_view key, TimeCountAction action, Value parm = {});
  void RemoveTimeCountEvent(std::string_view key);

  /// Once the last update is more milliseconds old than this, "GAME_SERVER_TIME_UPDATE" asks the scripts for another.
  uint32_t updateTime = 15000;

 private:
  struct TimeCountEvent {
    TimeCountAction action;
    Value parm;
  };

  void TimeCount();
  void RunTimeCountEvents();
  /// Whole milliseconds since the last update.
  int64_t elapsed() const;

  double _serverTime = 0;
  /// Unscaled seconds, at the last update.
  double _clientTime = 0;
  bool _isSyncPending = true;
  OrderedMap<std::string, TimeCountEvent> _timeCountEvents;
  Ref<TimerHandle> _timer = New<TimerHandle>();
};

}  // namespace motte
