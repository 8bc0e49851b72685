/*
 * Builds the scope guard on one shared lock, whose wait the worker's stop token can cut short.
 */
#include "siege/battle/BattleLock.h"

#include "app/threading/ThreadMonoBehavior.h"

namespace motte {
namespace {

WorkerLock& battleLock() { return Singleton<WorkerLock>(); }

}  // namespace

BattleLock::BattleLock() : _held(battleLock().Lock(ThreadMonoBehavior::workerStopToken())) {}

BattleLock::~BattleLock() {
  // After an interrupted wait `_held` is false, and unlocking would release a lock this guard
  // never took.
  if (_held) battleLock().Unlock();
}

bool BattleLock::isHeldHere() { return battleLock().isHeldHere(); }

}  // namespace motte
