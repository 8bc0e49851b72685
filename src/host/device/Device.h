#pragma once

#include "host/device/DeviceObject.h"

namespace motte::inline host {

/// The door to the device's side of the application: calls go out by class and method name, and one-text messages
/// come back to named scene objects. Unless other classes are put in place, the desktop's answer.
class Device {
 public:
  /// The application's helper: ids, memory, packaged files, exit and restart.
  static constexpr std::string_view kAppClass = "rad.azurezuz.uzudo.DazoVizizad";
  /// The publisher's SDK. The desktop has none.
  static constexpr std::string_view kSdkClass = "com.zarngamesdk.ZarnHWUtil";
  /// Vibration, free storage, language and package sizes.
  static constexpr std::string_view kHelperClass = "com.game.android.androidcustomframe.AndroidCustomManager";
  /// Its "currentActivity" has "getSystemService" and "playerView".
  static constexpr std::string_view kPlayerClass = "motte.Player";
  static constexpr std::string_view kClipClass = "android.content.ClipData";
  /// Its "new" makes a rectangle, which a view's "getWindowVisibleDisplayFrame" fills and which tells its "height".
  static constexpr std::string_view kRectClass = "android.graphics.Rect";

  // The scene objects that the device's side sends its messages to.
  static constexpr std::string_view kBridgeObject = "AndroidBright";
  static constexpr std::string_view kHelperObject = "AndroidFrameWorkManager";

  /// The package that a size request means when it names none.
  static constexpr std::string_view kDefaultPackage = "com.mondrikgame.Kelvashin";

  /// Empty when the device has no such class. Main thread only.
  static Ref<DeviceObject> FindClass(std::string_view name);
  /// Replaces the device's side; an empty list leaves it without any class.
  static void SetClasses(std::vector<Ref<DeviceObject>> classes);
  /// Back to the desktop's classes, with no restart requested.
  static void Reset();

  /// Calls the described method on the components of the scene object at the start of the next frame. Any thread may
  /// call it. A message that finds no receiver is dropped.
  static void SendMessage(std::string_view sceneObject, std::string_view method, std::string text);

  /// Ends the frame loop, with the wish that the process be started again.
  static void RequestRestart();
  /// For whoever runs the frame loop to ask after the shutdown.
  static bool isRestartRequested();
};

}  // namespace motte::inline host
