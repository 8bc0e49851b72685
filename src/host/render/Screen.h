#pragma once

#include "host/core/Signal.h"
#include "host/render/Image.h"

namespace motte::inline host {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

/// The picture that cameras draw, whether or not a window shows it. Screen points are in its pixels, from the bottom
/// left. Main thread only.
class Screen {
 public:
  static constexpr int kDefaultWidth = 640, kDefaultHeight = 1136;

  /// The render resolution.
  static int width();
  static int height();
  /// Draws at this resolution from now on, stretched over the display. Throws `Error` for an impossible size.
  static void SetResolution(int width, int height);
  /// Raised after the resolution has changed.
  static Signal<>& resized();

  /// The device's own size: the window's, when there is one.
  static int displayWidth();
  static int displayHeight();
  /// The display has got another size. The resolution keeps its proportion to it.
  static void SetDisplaySize(int width, int height);

  static ScreenOrientation orientation();
  /// Going between portrait and landscape swaps the sides of the display and of the resolution.
  static void SetOrientation(ScreenOrientation orientation);
  /// Whether the player may turn the screen that way, which on a desktop is done by reshaping the window. At first
  /// every way is allowed.
  static bool IsRotationAllowed(ScreenOrientation orientation);
  static void AllowRotation(ScreenOrientation orientation, bool allowed);

  /// Whether the system is kept from dimming and locking the display.
  static bool neverSleeps();
  static void SetNeverSleeps(bool never);

  /// The picture of the latest frame, opaque. If that frame was not drawn, the scene is drawn now, as it stands.
  /// Throws `Error` when there is no usable graphics device.
  static Image ReadPixels();
  /// Back to the sizes, orientation and rules of the start, without announcing it.
  static void Reset();
  /// Writes this frame as a PNG file once it is drawn. A failure is logged.
  static void Capture(std::string path);
};

}  // namespace motte::inline host
