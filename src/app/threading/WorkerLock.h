#pragma once

#include <condition_variable>
#include <mutex>
#include <stop_token>
#include <thread>

namespace motte {

/// A re-entrant lock over state that worker steps share with the main thread. The thread that holds it may take it
/// again; each `Lock` that succeeded takes one `Unlock`. A worker waits for it in a way that its stop request cuts
/// short, so stopping the worker never waits on a holder of the lock. While a thread holds any worker lock, the frame
/// fences of `ThreadMonoBehavior` do not wait for the worker on it: the worker may be waiting for that very lock.
class WorkerLock {
 public:
  /// Waits for the lock. False, without the lock, when `stop` was requested before it was had.
  bool Lock(const std::stop_token& stop = {});
  void Unlock();
  /// Whether the calling thread holds it.
  bool isHeldHere() const;

  /// Whether the calling thread holds any worker lock.
  static bool anyHeldHere();

 private:
  mutable std::mutex _mutex;
  std::condition_variable_any _released;
  std::thread::id _owner;
  int _depth = 0;
  /// Threads waiting for it.
  int _waiting = 0;
};

}  // namespace motte
