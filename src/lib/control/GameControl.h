#pragma once

#include <string_view>

#include "host/core/Callback.h"
#include "lib/control/Hook.h"

namespace motte {

/// What the lower folders of the framework ask of the game as a whole: to restart, repair or quit it, and to tell the
/// player through the alert window. The application connects these at start-up, and the UI the alert.
struct GameControl {
  /// Tears the framework down and loads the start scene.
  static inline Hook<void()> restart;
  /// Asks the device to start the application anew, as after new native code.
  static inline Hook<void()> restartApplication;
  static inline Hook<void()> quit;
  /// Leaves the marker that makes the next start wipe the installed resources.
  static inline Hook<void()> repairAtNextStart;
  /// Wipes them now, and restarts when asked to.
  static inline Hook<void(bool restart)> repair;
  /// The start cannot go on without the player.
  static inline Hook<void(std::string_view reason)> reportStartFailure;

  /// A click on the alert's button calls the action with the parameter, and leaves closing it to the action.
  using AlertAction = Callback<void(const Value& clickParam)>;
  /// Shows the alert with its one button; a second call replaces what it shows.
  static inline Hook<void(std::string_view content, std::string_view button, const AlertAction& action,
                          const Value& clickParam)>
      alert;
  static inline Hook<void()> closeAlert;
};

}  // namespace motte
