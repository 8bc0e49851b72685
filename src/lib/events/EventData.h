#pragma once

#include "host/core/Callback.h"

namespace motte {

/// Gets the registration's `parmSelf`, the event's name and the sender's arguments.
using EventHandler = Callback<void(const Value& pSelf, std::string_view eventType, const Values& args)>;

/// One registration on the event bus.
class EventData : public Object {
 public:
  /// The registration stays in its list, but no dispatch calls it again, not even the one under way.
  void Clear() {
    handler = nullptr;
    instance = {};
    parmSelf = {};
  }

  EventHandler handler;
  /// What the registration is tied to; none means any.
  Value instance;
  Value parmSelf;
};

}  // namespace motte
