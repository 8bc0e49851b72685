#pragma once

#include "host/core/Value.h"
#include "lib/control/Hook.h"

/// What the Android and the iOS bridge both make of the device's messages. `bridge` is the sender of the bus events.
/// A message is a name and its data, joined by "_"; one without "_" is all name.
namespace motte::BridgeMessages {

/// `caption` starts the log line.
void RaiseSdkEvent(const Value& bridge, std::string_view caption, std::string_view message);
void RaiseSdkError(const Value& bridge, std::string_view param, std::string_view desText);
/// "KeyboardEnter" calls `pressEnter`; the other names become bus events.
void RaiseCustomEvent(const Value& bridge, std::string_view message);

/// The device keyboard's Enter key. The UI connects it to the text field that has the keyboard.
inline Hook<void()> pressEnter;

}  // namespace motte::BridgeMessages
