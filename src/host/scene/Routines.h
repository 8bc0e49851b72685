#pragma once

#include <list>
#include <optional>

#include "host/scene/Component.h"

namespace motte::inline host {

/// The routines and delayed calls of all components. Use them through `Component`.
class Routines {
 public:
  static Routines& instance() { return Singleton<Routines>(); }

  /// `method` names a delayed call, and is empty for any other routine.
  RoutineId Start(Component& owner, Routine routine, std::string method = {});
  /// Stops the owner's routines that `matches(id, method)` picks.
  void Stop(Component& owner, const std::function<bool(RoutineId, std::string_view)>& matches);
  bool IsCalling(const Component& owner, std::string_view method) const;

  /// Resumes those whose wait at this point is over, in the order they were started.
  void Run(Wait::Point point);

 private:
  struct Entry {
    RoutineId id;
    /// Null once it has ended or been stopped. A component stops all of its entries before it goes.
    Component* owner;
    std::string method;
    std::optional<Routine> routine;
    bool isRunning = false;
  };

  void Resume(Entry& entry, bool onlyIfDue);

  std::list<Entry> _entries;
  RoutineId _lastId = 0;
};

}  // namespace motte::inline host
