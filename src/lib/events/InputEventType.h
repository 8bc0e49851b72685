#pragma once

#include <string_view>

namespace motte {

/// Names for the scripts' click events. The framework raises none of them.
struct InputEventType {
  static constexpr std::string_view GROUND_ON_CLICK = "GROUND_ON_CLICK";
  static constexpr std::string_view NPC_ON_CLICK = "NPC_ON_CLICK";
  static constexpr std::string_view TRANSMIT_ON_CLICK = "TRANSMIT_ON_CLICK";
  static constexpr std::string_view DEAFULT_ON_CLICK = "DEAFULT_ON_CLICK";
  static constexpr std::string_view NULL_ON_CLICK_SEND = "NULL_ON_CLICK_SEND";
};

}  // namespace motte
