#include "app/threading/WorkerLock.h"

namespace motte {
namespace {

/// How many worker locks the calling thread holds, counting each re-entry.
thread_local constinit int tHeld = 0;

}  // namespace

bool WorkerLock::Lock(const std::stop_token& stop) {
  const std::thread::id self = std::this_thread::get_id();
  // A step takes the lock again in most of its calls: that costs no more than a counter.
  if (_owner.load(std::memory_order_relaxed) == self) {
    ++_depth;
    ++tHeld;
    return true;
  }
  std::unique_lock lock(_mutex);
  // Mostly it is free, and a wait that can be stopped costs more than the lock itself even when it need not wait.
  if (_isLocked) {
    ++_waiting;
    const bool free = _released.wait(lock, stop, [this] { return !_isLocked; });
    --_waiting;
    if (!free) return false;
  }
  _isLocked = true;
  _owner.store(self, std::memory_order_relaxed);
  _depth = 1;
  ++tHeld;
  return true;
}

void WorkerLock::Unlock() {
  --tHeld;
  if (--_depth > 0) return;
  {
    const std::lock_guard lock(_mutex);
    _owner.store({}, std::memory_order_relaxed);
    _isLocked = false;
    // Most of the time nobody waits, and a notification would cost as much as the lock itself.
    if (_waiting == 0) return;
  }
  _released.notify_all();
}

bool WorkerLock::isHeldHere() const { return _owner.load(std::memory_order_relaxed) == std::this_thread::get_id(); }

bool WorkerLock::anyHeldHere() { return tHeld > 0; }

}  // namespace motte
