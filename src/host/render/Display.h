#pragma once

#include "host/render/Screen.h"

namespace motte::inline host {

/// Where the program shows its screen. Until it is opened, everything behaves as in a headless run.
class Display {
 public:
  struct Options {
    std::string title = "Motte";
    int width = Screen::kDefaultWidth;
    int height = Screen::kDefaultHeight;
    /// No window: frames are drawn only when pixels are asked for.
    bool headless = false;
  };

  /// Call it once, before the first frame. The window closes in `FrameLoop::Shutdown`. Throws `Error`, with one line
  /// for the user, when there is no desktop or no usable OpenGL ES 3.
  static void Open(const Options& options);
  /// Writes the last frame as a PNG file. Call it before `FrameLoop::Shutdown`. Throws `Error`.
  static void SaveFrame(const std::string& path);

  // What the graphics device says of itself; "None" until something has been drawn or a window opened.
  static std::string deviceName();
  static std::string deviceVersion();
};

}  // namespace motte::inline host
