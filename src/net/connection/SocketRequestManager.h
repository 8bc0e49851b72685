#pragma once

#include <map>
#include <mutex>

#include "host/core/Object.h"

namespace motte {

/// Keeps, for each command, when it may be sent again. It only keeps the books: nothing is held back. `duration` is as
/// in `SocketClientVO`. Any thread may call it.
class SocketRequestManager {
 public:
  static SocketRequestManager& instance() { return Singleton<SocketRequestManager>(); }

  void AddRequest(int sn, int moduleId, int cmd, int duration);
  /// Ends the wait for the command's answer, if `sn` is that of its latest request.
  void RemoveRequest(int sn, int moduleId, int cmd);
  void Reset();
  /// The milliseconds left until the command may be sent again; 0 when it may be now.
  float GetRequestCanSendTime(int moduleId, int cmd, int duration) const;

 private:
  struct RequestData {
    int sn;
    int duration;
    /// In milliseconds of unscaled time.
    float targetTime;
  };
  /// By module and command.
  using Table = std::map<std::pair<int, int>, RequestData>;

  mutable std::mutex _lock;
  Table _awaited;
  Table _throttled;
};

}  // namespace motte
