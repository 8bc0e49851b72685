#include "app/threading/WorkerLock.h"

namespace motte {
namespace {

/// How many worker locks the calling thread holds, counting each re-entry.
thread_local constinit int tHeld = 0;

}  // namespace

bool WorkerLock::Lock(const std::stop_token& stop) {
  const std::thread::id self = std::this_thread::get_id();
  std::unique_lock lock(_mutex);
  if (_depth > 0 && _owner == self) {
    ++_depth;
    ++tHeld;
    return true;
  }
  ++_waiting;
  const bool free = _released.wait(lock, stop, [this] { return _depth == 0; });
  --_waiting;
  if (!free) return false;
  _owner = self;
  _depth = 1;
  ++tHeld;
  return true;
}

void WorkerLock::Unlock() {
  {
    const std::lock_guard lock(_mutex);
    --tHeld;
    if (--_depth > 0) return;
    _owner = {};
    // Most of the time nobody waits, and a notification would cost as much as the lock itself.
    if (_waiting == 0) return;
  }
  _released.notify_all();
}

bool WorkerLock::isHeldHere() const {
  const std::lock_guard lock(_mutex);
  return _depth > 0 && _owner == std::this_thread::get_id();
}

bool WorkerLock::anyHeldHere() { return tHeld > 0; }

}  // namespace motte
