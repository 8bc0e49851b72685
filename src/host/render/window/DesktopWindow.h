#pragma once

#include <memory>
#include <string>

#include "host/render/gl/Gpu.h"

struct SDL_Window;
struct SDL_WindowEvent;

namespace motte::inline host {

/// The window that shows the screen, with an OpenGL ES 3 context that is current while it lives.
class DesktopWindow {
 public:
  /// Of the display's size, or smaller when the desktop is. Throws `Error` with one line for the user.
  explicit DesktopWindow(const std::string& title);

  /// Hands what has happened to the frame loop, the screen and the input, and follows their settings.
  void TakeEvents();
  /// Shows the screen, or with null what has been drawn straight into the window. When the frame rate has no limit,
  /// the driver draws it while the next frame runs its scripts, and `ShowFrame` shows it.
  void Present(RenderTexture* screen);
  /// Shows the frame that was presented last, if it is not shown yet. Nothing may be drawn into the window before.
  void ShowFrame();
  /// Whether the screen fills the window pixel for pixel, so that it can be drawn straight into it.
  bool ShowsScreenAsIs() const;

 private:
  /// Keeps SDL's video running.
  struct Video {
    Video();
    Video(const Video&) = delete;
    ~Video();

    bool hasDesktop = false;
  };

  void OnWindowEvent(const SDL_WindowEvent& event);
  void OnResized(int width, int height);
  void FollowSettings();
  /// Chooses `_zoom` and the window's size for the display's.
  void FitDisplay();
  /// Where the screen is shown: as large as fits, in the middle.
  PixelArea pictureArea() const;

  Video _video;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
  std::unique_ptr<void, void (*)(void*)> _context;
  int _width = 0, _height = 0;
  bool _hasDepth = false;
  /// A frame has been presented and not shown.
  bool _hasFrameToShow = false;
  /// The display's size that the window was last matched with.
  int _displayWidth = 0, _displayHeight = 0;
  /// Window pixels for each of the display's.
  float _zoom = 1;
};

}  // namespace motte::inline host
