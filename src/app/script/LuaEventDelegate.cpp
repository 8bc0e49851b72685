/*
 * Connects a script function, with one stored value, to the event lists of the interface. The
 * function and the value live in a binding that the list's entry shares, and an added entry has
 * its own type so that it can be found again.
 */
#include "app/script/LuaEventDelegate.h"

#include "host/core/Log.h"

namespace motte {

LuaEventDelegate::LuaEventDelegate(Function callBack, Value parm) {
  _binding->_callBack = std::move(callBack);
  _binding->_parameter = std::move(parm);
  evt = New<EventDelegate>(_binding);
}

LuaEventDelegate::LuaEventDelegate(const Ref<EventList>& list, Function callback, Value luaTable) {
  AddEvent(list, std::move(callback), std::move(luaTable));
}

// The event's own arguments are dropped; the function receives only the stored value.
Value LuaEventDelegate::Binding::Invoke(std::span<const Value> /*arguments*/) {
  // A copy, since the function may register another value.
  _callBack(Value(_parameter));
  return {};
}

Ref<EventDelegate> LuaEventDelegate::AddedEntryOf(const EventList& list) {
  // The entry of a closed script state must not keep the next state's out.
  const auto found = std::ranges::find_if(
      list.items, [](const Ref<EventDelegate>& entry) { return entry.As<AddedEntry>() && entry->isValid(); });
  return found == list.items.end() ? nullptr : *found;
}

Ref<EventDelegate> LuaEventDelegate::AddEvent(const Ref<EventList>& list, Function callback, Value luaTable) {
  if (!list) {
    Log::Warning("Attempting to add a callback to a list that's null");
    return nullptr;
  }
  // A list holds one live added entry at most, so a second add returns the first and keeps its
  // function.
  if (Ref<EventDelegate> present = AddedEntryOf(*list)) return present;

  _binding->_callBack = std::move(callback);
  _binding->_parameter = luaTable;
  Ref<EventDelegate> entry = New<AddedEntry>(_binding);
  entry->luaTableObject = std::move(luaTable);
  list->items.push_back(entry);
  return entry;
}

Ref<LuaEventDelegate> LuaEventDelegate::Add(const Ref<EventList>& list, Function callback, Value luaTable) {
  auto adapter = New<LuaEventDelegate>();
  // Null comes back only for a null list.
  return adapter->AddEvent(list, std::move(callback), std::move(luaTable)) ? adapter : nullptr;
}

void LuaEventDelegate::Remove(const Ref<EventList>& list, const Function& /*callback*/) {
  if (!list) return;
  // The callback is not compared. The entry is held by its own reference, so it stays valid while
  // the list is being erased.
  if (const Ref<EventDelegate> entry = AddedEntryOf(*list)) std::erase(list->items, entry);
}

}  // namespace motte
