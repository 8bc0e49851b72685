#pragma once

#include <string_view>

namespace motte {

/// The names of the framework's own events.
struct FrameWorkEventType {
  static constexpr std::string_view BEFORE_ON_LOCALIZE = "BEFORE_ON_LOCALIZE";
};

}  // namespace motte
