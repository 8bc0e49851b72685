#pragma once

#include "app/threading/WorkerLock.h"

namespace motte {

/// The one lock of the battle, held by a scope guard so that an error, a script's among them, unwinds it.
///
/// What it guards: the state that soldiers' worker steps share with the main thread. That is every field of a squad
/// or a soldier that a worker step reads or writes (positions, rotations, destinations, speeds, targets, flags raised
/// by the worker and consumed by the main thread, cool-downs, hesitations, surround angles), the squad fields that
/// soldiers read, and what a soldier model records for the main thread to apply (the requested motion, run factor,
/// playback speed, attack turn and death time). Members that scripts may write and the worker reads are written under
/// it, writes through described fields included.
///
/// Who holds it:
/// - the worker, for the whole of one soldier's worker step;
/// - the main thread, for each soldier's main-thread step, for a squad's whole per-frame step (one squad step clears
///   `_isOrderAttack` while a soldier's step reads it), and around every order or script call that reads or changes
///   that state.
///
/// Rules:
/// - Order: the battle lock, then a player's own lock, then the shared worker's; never the other way. A player hands
///   out what its frame events raised only after its own lock is released.
/// - It is re-entrant, because script callbacks run from inside squad and soldier operations and give orders of their
///   own. So a callback may destroy objects, give orders, or stop the worker (`ThreadMonoBehavior.DestroyThread`):
///   the worker waits for the lock in a way that a stop request interrupts, so stopping it never deadlocks.
/// - Clips change only on the main thread. The worker decides motion, playback speed and run factor and records
///   them on the soldier; the main-thread step applies them to the players. A motion that a frame event's handler
///   asks for is recorded the same way. The one change made inside the players' pass is a soldier's own return to
///   standing at its attack's event "1", so that those who hear the event already see it stand.
/// - Objects are reached through handles. A worker step uses another object only under the lock and only within that
///   step; squads and soldiers take the lock when they are freed, so none is freed under a step that reads it.
/// - The worker never calls into the engine or the scripts: it reads the frame's cached time scale, and only records.
///
/// Frames (`ThreadMonoBehavior`): a frame's main-thread pass queues the worker steps, and the worker starts on them
/// only once the whole pass has queued them, in that order. Under `--step` the frame waits for its own worker steps
/// before it goes on, so that a battle with a seed plays the same every time; otherwise each frame waits at its start
/// for the steps of the frame before, so that the worker is never more than one frame behind. The worker sleeps until a
/// step is queued. A queued step holds its soldier, and skips one that was destroyed after the step was queued.
class BattleLock {
 public:
  /// Takes the lock. On the shared worker a stop request cuts the wait short, and the guard then holds nothing.
  BattleLock();
  ~BattleLock();
  BattleLock(const BattleLock&) = delete;
  BattleLock& operator=(const BattleLock&) = delete;

  /// Whether the guard holds the lock. Always true on the main thread.
  explicit operator bool() const { return _held; }

  /// Whether the calling thread holds the battle lock.
  static bool isHeldHere();

 private:
  bool _held;
};

}  // namespace motte
