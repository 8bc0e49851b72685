#pragma once

#include <chrono>
#include <stop_token>

namespace motte {

/// Owns a non-blocking file descriptor, and waits on it so that a stop request wakes the waiter.
class Descriptor {
 public:
  using Deadline = std::chrono::steady_clock::time_point;
  enum class Ready { ToRead, ToWrite };

  /// Takes the result of the call that opened it, and throws `SocketError` when that failed.
  explicit Descriptor(int result);
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor();

  int number() const { return _number; }
  /// True when the next call will not block, be it because it fails. False at the deadline, or on a stop.
  bool WaitUntil(Ready ready, const std::stop_token& stop, Deadline deadline = Deadline::max()) const;

 private:
  int _number;
};

}  // namespace motte
