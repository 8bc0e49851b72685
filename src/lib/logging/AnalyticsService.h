#pragma once

#include "host/core/Hashtable.h"

namespace motte {

/// Collects the game's custom events in "Analytics/Events.log" under the persistent root, one JSON object a line. When
/// that file is full it becomes "Events.old.log". Main thread only.
class AnalyticsService {
 public:
  /// Throws `Error` when the event has no name or cannot be written.
  static void SendCustomEvent(std::string_view name, const Ref<Hashtable>& parameters);
};

}  // namespace motte
