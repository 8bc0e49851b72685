#include "platform/bridges/BridgeMessages.h"

#include <fmt/format.h>

#include "host/core/Log.h"
#include "lib/events/EventManager.h"
#include "lib/events/GameEventType.h"

namespace motte::BridgeMessages {
namespace {

struct Route {
  std::string_view name;
  std::string_view eventType;
  /// Otherwise the event has no sender, and reaches every handler.
  bool isFromBridge;
};

constexpr Route kCustomRoutes[] = {
    {"KeyboardEmoji", GameEventType::KEYBOARD_CLICK_EMOJI, true},
    {"KeyboardOpenClose", GameEventType::KEYBOARD_OPEN_CLOSE, true},
    {"WriteFileByFileStream", GameEventType::WRITE_FILE_FROM_STEAMINGASSEET, false},
    {"GetImagePath", GameEventType::UPLOAD_HEAD_PIC, false},
};

/// Logs the message, and gives its name and its data.
std::pair<std::string_view, std::string_view> Receive(std::string_view caption, std::string_view message) {
  const std::string_view name = message.substr(0, message.find('_'));
  const std::string_view data = message.substr(std::min(name.size() + 1, message.size()));
  Log::Info(fmt::format("{}:funName:{},data:{}", caption, name, data));
  return {name, data};
}

}  // namespace

void RaiseSdkEvent(const Value& bridge, std::string_view caption, std::string_view message) {
  const auto [name, data] = Receive(caption, message);
  EventManager::instance().SendEvent(GameEventType::SDK_EVENT_TYPE, bridge, {name, data});
}

void RaiseSdkError(const Value& bridge, std::string_view param, std::string_view desText) {
  Log::Info(fmt::format("SDKEventError:param:{},desText:{}", param, desText));
  EventManager::instance().SendEvent(GameEventType::SDK_EVENT_ERROR_TYPE, bridge, {param, desText});
}

void RaiseCustomEvent(const Value& bridge, std::string_view message) {
  if (message.empty()) return;
  const auto [name, data] = Receive("CustomEvent", message);
  if (name == "KeyboardEnter") return pressEnter();
  for (const Route& route : kCustomRoutes) {
    if (route.name != name) continue;
    EventManager::instance().SendEvent(route.eventType, route.isFromBridge ? bridge : Value(), {name, data});
  }
}

}  // namespace motte::BridgeMessages
