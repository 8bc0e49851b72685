#pragma once

#include <atomic>
#include <chrono>

#include "host/core/Thread.h"

namespace motte {

/// One ICMP echo to an IPv4 address, timed in the background until it is answered or destroyed. It uses a datagram
/// socket where the system allows one, else a raw socket. A probe that cannot be sent is never done, like a lost one.
class EchoProbe {
 public:
  explicit EchoProbe(std::string address);

  /// Whether this process may send echoes at all.
  static bool IsAllowed();

  bool isDone() const { return _time >= 0; }
  /// In milliseconds; -1 until the answer has come.
  int time() const { return _time; }
  /// Whether the echo is under way, and so young in real time that its answer is still likely.
  bool isAwaited() const {
    return _thread.isRunning() && std::chrono::steady_clock::now() - _created < std::chrono::milliseconds(200);
  }

 private:
  std::chrono::steady_clock::time_point _created = std::chrono::steady_clock::now();
  std::atomic<int> _time = -1;
  Thread _thread;
};

}  // namespace motte
