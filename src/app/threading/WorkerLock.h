#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <stop_token>
#include <thread>

namespace motte {

/// A re-entrant lock over state that worker steps share with the main thread. The thread that holds it may take it
/// again, at the cost of a counter; each `Lock` that succeeded takes one `Unlock`. A worker waits for it in a way that
/// its stop request cuts short, so stopping the worker never waits on a holder of the lock. While a thread holds any
/// worker lock, the frame fences of `ThreadMonoBehavior` do not wait for the worker on it: the worker may be waiting
/// for that very lock.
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
  /// Written only by the thread that takes or gives up the lock, so a thread finds its own id here only while it
  /// holds it.
  std::atomic<std::thread::id> _owner;
  /// Under `_mutex`.
  bool _isLocked = false;
  /// Threads waiting for it; under `_mutex`.
  int _waiting = 0;
  /// Takes of the holder; touched only by the holder.
  int _depth = 0;
};

}  // namespace motte
