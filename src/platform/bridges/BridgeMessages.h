#pragma once

#include "host/core/Value.h"

/// What the Android and the iOS bridge both make of the device's messages. `bridge` is the sender of the bus events.
/// A message is a name and its data, joined by "_"; one without "_" is all name.
namespace motte::BridgeMessages {

/// `caption` starts the log line.
void RaiseSdkEvent(const Value& bridge, std::string_view caption, std::string_view message);
void RaiseSdkError(const Value& bridge, std::string_view param, std::string_view desText);
void RaiseCustomEvent(const Value& bridge, std::string_view message);

}  // namespace motte::BridgeMessages
