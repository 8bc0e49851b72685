/*
 * Describes the event bus and its registration object to the host's type table, with the shared
 * bus reachable as a static property.
 */
#include "host/core/Describe.h"
#include "lib/events/EventManager.h"

namespace motte {

void DescribeLibEvents(Types& types) {
  // Each `Defaults` pair stands for the last two parameters of the method before it, matching the
  // `{}` defaults in the header.
  types.Class<EventManager>("GameFrameWork.EventManager")
      .Constructor<>()
      .StaticProperty("instance", &EventManager::instance)
      .Method("Init", &EventManager::Init)
      .Method("AddHandler", &EventManager::AddHandler)
      .Defaults(nullptr, nullptr)
      .Method("DelHandler", &EventManager::DelHandler)
      .Method("IsRegister", &EventManager::IsRegister)
      .Defaults(nullptr, nullptr)
      .Method("SendEvent", &EventManager::SendEvent)
      .Defaults(nullptr, nullptr);

  // Scripts can replace `handler` but not read it back.
  types.Class<EventData>("GameFrameWork.EventData")
      .Constructor<>()
      .Method("Clear", &EventData::Clear)
      .Field("handler", &EventData::handler, kScript | kWriteOnly)
      .Field("instance", &EventData::instance)
      .Field("parmSelf", &EventData::parmSelf);
}

}  // namespace motte
