#pragma once

#include <string_view>

namespace motte {

/// The keys of the scripts' windows that the framework knows.
struct WinsPreFabType {
  static constexpr std::string_view WAITINGPANEL = "UI/Components/WaitingPanel/WaitingPanel.prefab";
};

}  // namespace motte
