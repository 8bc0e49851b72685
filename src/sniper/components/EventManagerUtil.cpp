/*
 * Copies script tables into dictionaries with text keys, through one shared instance.
 */
#include "sniper/components/EventManagerUtil.h"

#include "host/script/LuaTable.h"

namespace motte {

EventManagerUtil& EventManagerUtil::INSTANCE() {
  static const Ref<EventManagerUtil> instance = New<EventManagerUtil>();
  return *instance;
}

Ref<Hashtable> EventManagerUtil::LuaTableToDic(const Ref<LuaTable>& table) const {
  const Ref<Hashtable> dictionary = New<Hashtable>();
  // No table gives an empty dictionary, not a null one.
  if (!table) return dictionary;
  // Keys 1 and "1" in one table both end up under "1".
  for (const auto& [key, value] : table->Entries()) dictionary->Set(key.ToString(), value);
  return dictionary;
}

void EventManagerUtil::EventMgrLogEvent(std::string_view /*eventName*/, const Ref<LuaTable>& table) const {
  LuaTableToDic(table);
}

}  // namespace motte
