/*
 * Keeps a list of registrations per event name and calls them in turn on the sender's stack. The
 * object that `AddHandler` returns is the one in the list, so clearing it also affects a dispatch
 * that is already running.
 */
#include "lib/events/EventManager.h"

#include <algorithm>

namespace motte {

// A running dispatch goes on, since it works on its own list.
void EventManager::Init() { _dataMap = {}; }

Ref<EventData> EventManager::AddHandler(std::string_view eventType, EventHandler handler, Value instance,
                                        Value parmSelf) {
  auto data = New<EventData>();
  data->handler = std::move(handler);
  data->instance = std::move(instance);
  data->parmSelf = std::move(parmSelf);
  _dataMap[std::string(eventType)].push_back(data);
  return data;
}

void EventManager::DelHandler(std::string_view eventType, const Ref<EventData>& delData) {
  const auto found = _dataMap.find(eventType);
  // An unknown name is ignored, and an emptied list stays under its name.
  if (found != _dataMap.end()) std::erase(found->second, delData);
}

bool EventManager::IsRegister(std::string_view eventType, const EventHandler& handler, const Value& instance,
                              const Value& /*parmSelf*/) const {
  const auto found = _dataMap.find(eventType);
  return found != _dataMap.end() && std::ranges::any_of(found->second, [&](const Ref<EventData>& data) {
           return data->instance == instance && data->handler == handler;
         });
}

void EventManager::SendEvent(std::string_view eventType, const Value& instance, const Values& args) const {
  const auto found = _dataMap.find(eventType);
  if (found == _dataMap.end()) return;

  // Handlers may add or remove registrations, which would invalidate iterators into the stored
  // list.
  const Registrations snapshot = found->second;
  for (const Ref<EventData>& data : snapshot) {
    // Once the sender names an instance, a registration without one is skipped too.
    if (!instance.isNone() && data->instance != instance) continue;
    // A copy, since the handler may clear its own registration.
    const Value parmSelf = data->parmSelf;
    data->handler(parmSelf, eventType, args);
  }
}

}  // namespace motte
