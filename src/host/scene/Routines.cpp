/*
 * Holds started routines in a list sorted by id. Stopping or ending one only empties its entry,
 * and `Run` erases it on passing, so a running routine may start and stop others without upsetting
 * the walk.
 */
#include "host/scene/Routines.h"

#include "host/core/Log.h"

namespace motte::inline host {

RoutineId Routines::Start(Component& owner, Routine routine, std::string method) {
  const RoutineId id = ++_lastId;
  owner._hasRoutines = true;
  // Runs to the first wait before `Start` returns. The entry is listed already, so the routine can
  // be found and stopped from within.
  Resume(_entries.emplace_back(Entry{id, &owner, std::move(method), std::move(routine)}), false);
  return id;
}

void Routines::Stop(Component& owner, const std::function<bool(RoutineId, std::string_view)>& matches) {
  if (!owner._hasRoutines) return;
  for (Entry& entry : _entries) {
    if (entry.owner != &owner || !matches(entry.id, entry.method)) continue;
    entry.owner = nullptr;
    // One that stops itself runs on to its next wait.
    if (!entry.isRunning) entry.routine.reset();
  }
}

bool Routines::IsCalling(const Component& owner, std::string_view method) const {
  return std::ranges::any_of(_entries, [&](const Entry& entry) {
    return entry.owner == &owner && !entry.method.empty() && (method.empty() || entry.method == method);
  });
}

void Routines::Run(Wait::Point point) {
  const RoutineId newest = _lastId;
  // Routines started during this pass have higher ids and are left for a later one.
  for (auto entry = _entries.begin(); entry != _entries.end() && entry->id <= newest;) {
    if (entry->owner && entry->routine->wait().point == point) Resume(*entry, true);
    entry = entry->routine ? std::next(entry) : _entries.erase(entry);
  }
}

void Routines::Resume(Entry& entry, bool onlyIfDue) {
  bool goesOn = false;
  entry.isRunning = true;
  // A routine that is not due counts as going on. A condition or body that throws leaves `goesOn`
  // false, which ends the routine.
  LogFailureOf([&] { goesOn = (onlyIfDue && !entry.routine->wait().IsOver()) || entry.routine->Resume(); });
  entry.isRunning = false;
  if (goesOn && entry.owner) return;
  entry.owner = nullptr;
  entry.routine.reset();
}

}  // namespace motte::inline host
