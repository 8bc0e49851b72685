#pragma once

#include "host/core/Hashtable.h"

namespace motte::inline host {
class LuaTable;
}

namespace motte {

/// Turns the scripts' event tables into dictionaries.
class EventManagerUtil : public Object {
 public:
  static EventManagerUtil& INSTANCE();

  /// Each entry of the table, under its key as text: a key 1 becomes "1".
  Ref<Hashtable> LuaTableToDic(const Ref<LuaTable>& table) const;
  /// Converts the table, and goes no further: there is no event log to send it to.
  void EventMgrLogEvent(std::string_view eventName, const Ref<LuaTable>& table) const;
};

}  // namespace motte
