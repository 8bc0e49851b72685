#include "host/render/window/DesktopWindow.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <utility>

#include "host/input/Input.h"
#include "host/render/Screen.h"
#include "host/render/window/InputTranslation.h"
#include "host/scene/FrameLoop.h"

namespace motte::inline host {
namespace {

/// Leaves room for the title bar.
constexpr float kShareOfDesktop = 0.94F;

float Share(int part, int whole) { return static_cast<float>(part) / static_cast<float>(whole); }

int Scaled(int side, float factor) {
  return std::clamp(RoundToInt(static_cast<float>(side) * factor), 1, Image::kMaxSide);
}

bool IsSet(const char* variable) {
  const char* value = SDL_getenv(variable);
  return value && *value;
}

bool MayTurnTo(bool landscape) {
  using enum ScreenOrientation;
  return Screen::IsRotationAllowed(landscape ? LandscapeLeft : Portrait) ||
         Screen::IsRotationAllowed(landscape ? LandscapeRight : PortraitUpsideDown);
}

}  // namespace

// On X11 SDL makes the context through GLX, whose frames reach the window sooner than through EGL, and turns to EGL
// by itself where GLX cannot make an OpenGL ES 3 context.
DesktopWindow::Video::Video() {
  // SDL would try its drivers all the same, and some of them complain on standard error.
  if (!IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY")) return;
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // Without a desktop SDL silently falls back on a driver that shows nothing.
  const std::string_view driver = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 ? SDL_GetCurrentVideoDriver() : "";
  hasDesktop = !driver.empty() && driver != "offscreen" && driver != "dummy" && driver != "evdev";
}

DesktopWindow::Video::~Video() { SDL_Quit(); }

DesktopWindow::DesktopWindow(const std::string& title)
    : _window(nullptr, SDL_DestroyWindow), _context(nullptr, SDL_GL_DeleteContext) {
  if (!_video.hasDesktop) throw Error("There is no display to open a window on; run with --headless");
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }

  FitDisplay();
  // A frame that needs no scaling is drawn straight into the window, which then needs a depth buffer as a texture
  // has. Without one, every frame goes through the screen's texture.
  for (const int depthBits : {24, 0}) {
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, depthBits);
    _context.reset();
    _window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, _width, _height,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE));
    if (_window) _context.reset(SDL_GL_CreateContext(_window.get()));
    if (_context) break;
  }
  if (!_context) throw Gpu::Unusable(SDL_GetError());
  int depthBits = 0;
  _hasDepth = SDL_GL_GetAttribute(SDL_GL_DEPTH_SIZE, &depthBits) == 0 && depthBits > 0;
  // The frame loop keeps the pace.
  SDL_GL_SetSwapInterval(0);
}

void DesktopWindow::TakeEvents() {
  // A paused frame loop draws nothing that would come after it.
  if (FrameLoop::isPaused()) ShowFrame();
  FollowSettings();
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
    if (event.type == SDL_QUIT) {
      FrameLoop::Quit();
    } else if (event.type == SDL_WINDOWEVENT) {
      OnWindowEvent(event.window);
    } else if (auto input = TranslateInput(event, {_width, _height, pictureArea()})) {
      Input::Deliver(std::move(*input));
    }
  }
}

void DesktopWindow::Present(RenderTexture* screen) {
  if (screen) Gpu::Copy(screen, PixelArea::Of(*screen), nullptr, pictureArea());
  _hasFrameToShow = true;
  // A frame loop that waits for the next frame would keep this one from the window while it waits.
  if (FrameLoop::targetFrameRate() > 0) return ShowFrame();
  // The driver starts on the frame at once, and draws it while the next frame runs its scripts.
  glFlush();
}

void DesktopWindow::ShowFrame() {
  if (std::exchange(_hasFrameToShow, false)) SDL_GL_SwapWindow(_window.get());
}

bool DesktopWindow::ShowsScreenAsIs() const {
  const PixelArea area = pictureArea();
  const bool fillsWindow = area.x == 0 && area.y == 0 && area.width == _width && area.height == _height;
  return _hasDepth && fillsWindow && Screen::width() == _width && Screen::height() == _height;
}

void DesktopWindow::OnWindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      return OnResized(std::max(1, event.data1), std::max(1, event.data2));
    case SDL_WINDOWEVENT_MINIMIZED:
      return FrameLoop::SetPaused(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      return FrameLoop::SetPaused(false);
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      FrameLoop::SetPaused(false);
      return FrameLoop::SetFocused(true);
    case SDL_WINDOWEVENT_FOCUS_LOST:
      Input::Deliver({.kind = InputEvent::Kind::FocusLost});
      return FrameLoop::SetFocused(false);
    default:
      return;
  }
}

void DesktopWindow::OnResized(int width, int height) {
  if (width == _width && height == _height) return;
  _width = width;
  _height = height;
  const bool landscape = width > height;
  if (landscape != (_displayWidth > _displayHeight) && !MayTurnTo(landscape)) return;
  _displayWidth = Scaled(width, 1 / _zoom);
  _displayHeight = Scaled(height, 1 / _zoom);
  Screen::SetDisplaySize(_displayWidth, _displayHeight);
}

void DesktopWindow::FollowSettings() {
  if (_displayWidth != Screen::displayWidth() || _displayHeight != Screen::displayHeight()) {
    FitDisplay();
    SDL_SetWindowSize(_window.get(), _width, _height);
  }
  if (Screen::neverSleeps() == (SDL_IsScreenSaverEnabled() == SDL_TRUE)) {
    (Screen::neverSleeps() ? SDL_DisableScreenSaver : SDL_EnableScreenSaver)();
  }
  if (Input::wantsText() != (SDL_IsTextInputActive() == SDL_TRUE)) {
    (Input::wantsText() ? SDL_StartTextInput : SDL_StopTextInput)();
  }
}

void DesktopWindow::FitDisplay() {
  _displayWidth = Screen::displayWidth();
  _displayHeight = Screen::displayHeight();
  _zoom = 1;
  if (SDL_Rect desktop; SDL_GetDisplayUsableBounds(0, &desktop) == 0) {
    _zoom =
        std::min(1.0F, kShareOfDesktop * std::min(Share(desktop.w, _displayWidth), Share(desktop.h, _displayHeight)));
  }
  _width = Scaled(_displayWidth, _zoom);
  _height = Scaled(_displayHeight, _zoom);
}

PixelArea DesktopWindow::pictureArea() const {
  const float scale = std::min(Share(_width, _displayWidth), Share(_height, _displayHeight));
  const int width = Scaled(_displayWidth, scale), height = Scaled(_displayHeight, scale);
  return {(_width - width) / 2, (_height - height) / 2, width, height};
}

}  // namespace motte::inline host
