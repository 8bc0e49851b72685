#pragma once

#include "host/core/OrderedMap.h"
#include "lib/events/EventData.h"

namespace motte {

/// Synchronous, string-keyed event bus. Main thread only.
class EventManager : public Object {
 public:
  using EventHandler = motte::EventHandler;

  static EventManager& instance() { return Singleton<EventManager>(); }

  /// Forgets every registration.
  void Init();

  /// Keep the result: it is the token that `DelHandler` takes. The handler gets `parmSelf`, the event's name and the
  /// sender's arguments.
  Ref<EventData> AddHandler(std::string_view eventType, EventHandler handler, Value instance = {}, Value parmSelf = {});
  /// A dispatch under way still calls the removed handler; `EventData::Clear` stops that too.
  void DelHandler(std::string_view eventType, const Ref<EventData>& delData);
  /// `parmSelf` is not compared.
  bool IsRegister(std::string_view eventType, const EventHandler& handler, const Value& instance = {},
                  const Value& parmSelf = {}) const;

  /// Calls the handlers in the order they were added: all of them, or with an `instance` only those tied to it. A
  /// handler's failure ends the dispatch and reaches the sender.
  void SendEvent(std::string_view eventType, const Value& instance = {}, const Values& args = {}) const;

 private:
  using Registrations = std::vector<Ref<EventData>>;

  TextMap<Registrations> _dataMap;
};

}  // namespace motte
