#include <EGL/egl.h>
#include <GLES3/gl3.h>
#include <SDL2/SDL.h>
#include <unistd.h>

#include <cstdio>

#include "host/files/Files.h"
#include "host/input/Input.h"
#include "host/render/Display.h"
#include "host/render/Drawing.h"
#include "host/render/MeshRenderer.h"
#include "host/scene/FrameLoop.h"
#include "host/scene/SceneObject.h"
#include "support/Pixels.h"
#include "support/TempFolder.h"
#include "support/VirtualDesktop.h"

namespace motte::test {
namespace {

void Send(SDL_Event event) {
  SDL_PushEvent(&event);
  RunFrames();
}

void SendToWindow(SDL_WindowEventID what) {
  Send({.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(what)}});
}

std::pair<int, int> WindowSize() {
  std::pair<int, int> size;
  SDL_GetWindowSize(SDL_GL_GetCurrentWindow(), &size.first, &size.second);
  return size;
}

void ResizeWindow(int width, int height) {
  SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), width, height);
  RunFrames(2);
}

/// What the window holds after the latest frame; (0, 0) is the bottom left.
Image WindowPixels() {
  int width = 0, height = 0;
  SDL_GL_GetDrawableSize(SDL_GL_GetCurrentWindow(), &width, &height);
  Image image(width, height);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.data());
  return image;
}

void AddSquare(Color color, Rect area, float depth) {
  const auto object = SceneObject::Create("Square");
  object->transform().SetPosition({0, 0, depth});
  auto material = Material::Create("Unlit/Color");
  material->SetMainColor(color);
  object->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
  (object->AddComponent<MeshHolder>()->sharedMesh = New<Mesh>())->SetQuad(area);
}

/// On green, at rows 40 to 60: red at columns 40 to 80, over blue, which lies behind it, up to column 100.
void CheckSquares(const Image& picture) {
  EXPECT_THAT(picture.at(50, 50), IsColor(kRed));
  EXPECT_THAT(picture.at(70, 50), IsColor(kRed));
  EXPECT_THAT(picture.at(90, 50), IsColor(kBlue));
  EXPECT_THAT(picture.at(90, 70), IsColor(kGreen));
  EXPECT_THAT(picture.at(150, 50), IsColor(kGreen));
}

TEST(WindowTest, WithoutADesktopOpeningFailsWithOneLine) {
  // A window opens before anything is drawn, so the test has a process of its own.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        try {
          Display::Open({});
        } catch (const Error& failure) {
          std::fprintf(stderr, "[%s]", failure.message().c_str());
        }
        _exit(0);
      },
      ExitedWithCode(0), "no display");
}

TEST(WindowTest, ItShowsEveryFrameAndHandsOnWhatHappens) {
  if (!IsOnVirtualDesktop()) return;
  Display::Open({.width = 200, .height = 400});
  MakePixelCamera(200, 400)->backgroundColor = kGreen;
  Screen::SetResolution(100, 200);
  Screen::SetNeverSleeps(true);
  RunFrames(2);
  EXPECT_EQ(Drawing::counts().frames, 2);
  EXPECT_EQ(CountPixels(Screen::ReadPixels(), kGreen), 100 * 200);
  EXPECT_FALSE(SDL_IsScreenSaverEnabled());

  // Input arrives in the pixels of the render resolution.
  Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT, .x = 20, .y = 100}});
  EXPECT_TRUE(Input::ButtonWentDown(1));
  EXPECT_THAT(Input::pointerPosition(), IsNear(Vector2{10.25F, 149.75F}));
  Send({.tfinger = {.type = SDL_FINGERDOWN, .x = 0.5F, .y = 0.75F}});
  EXPECT_THAT(Input::touches(), ElementsAre(Field(&Touch::position, IsNear(Vector2{50, 50}))));
  Send({.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = -2}});
  EXPECT_EQ(Input::wheel(), -2);
  Send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_LEFT}}});
  EXPECT_TRUE(Input::IsKeyHeld(KeyCode::Left));
  Send({.text = {.type = SDL_TEXTINPUT, .text = "城"}});
  EXPECT_THAT(Input::keystrokes(), ElementsAre(Field(&Keystroke::text, "城")));
  SendToWindow(SDL_WINDOWEVENT_FOCUS_LOST);
  EXPECT_FALSE(Input::IsKeyHeld(KeyCode::Left));

  // The screen follows the window, unless that would be a turn which is not allowed.
  ResizeWindow(300, 400);
  EXPECT_EQ(Screen::width(), 150);
  Screen::AllowRotation(ScreenOrientation::LandscapeLeft, false);
  Screen::AllowRotation(ScreenOrientation::LandscapeRight, false);
  ResizeWindow(500, 400);
  EXPECT_EQ(Screen::width(), 150);
  Send({.motion = {.type = SDL_MOUSEMOTION, .x = 100, .y = 0}});
  EXPECT_THAT(Input::pointerPosition(), IsNear(Vector2{0.25F, 199.75F}));

  // The window follows the screen, as far as the desktop has room.
  Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
  RunFrames(2);
  EXPECT_THAT(WindowSize(), Pair(400, 300));
  Screen::SetDisplaySize(1000, 2000);
  RunFrames(2);
  EXPECT_THAT(WindowSize(), Pair(282, 564));
  EXPECT_EQ(Screen::displayHeight(), 2000);
  EXPECT_EQ(glGetError(), GL_NO_ERROR);

  SendToWindow(SDL_WINDOWEVENT_MINIMIZED);
  EXPECT_TRUE(FrameLoop::isPaused());
  SendToWindow(SDL_WINDOWEVENT_RESTORED);
  EXPECT_FALSE(FrameLoop::isPaused());
  Send({.type = SDL_QUIT});
  EXPECT_TRUE(FrameLoop::isQuitting());
}

TEST(WindowTest, AFrameThatTheWindowShowsAsItIsGoesStraightIntoIt) {
  if (!IsOnVirtualDesktop()) return;
  Display::Open({.width = 200, .height = 100});
  MakePixelCamera(200, 100)->backgroundColor = kGreen;
  AddSquare(kRed, {-60, -10, 40, 20}, 0);
  AddSquare(kBlue, {-40, -10, 40, 20}, 10);
  RunFrames(2);
  // On X11 the context comes from GLX, which shows frames sooner.
  EXPECT_EQ(eglGetCurrentContext(), EGL_NO_CONTEXT);
  EXPECT_EQ(Drawing::counts().copies, 0);
  const Image shown = WindowPixels();
  CheckSquares(shown);

  // Reading the screen and capturing it give what the window shows.
  const Image read = Screen::ReadPixels();
  EXPECT_TRUE(std::equal(read.data(), read.data() + 200 * 100, shown.data()));
  const TempFolder folder;
  Screen::Capture(folder.path() + "/frame.png");
  RunFrames();
  CheckSquares(Image::Decode(Files::Read(folder.path() + "/frame.png")));
  CheckSquares(WindowPixels());

  // With no limit on the frame rate, the driver draws a frame while the next one runs its scripts.
  FrameLoop::SetTargetFrameRate(0);
  const int64_t copiesBefore = Drawing::counts().copies;
  RunFrames(2);
  CheckSquares(WindowPixels());
  EXPECT_EQ(Drawing::counts().copies, copiesBefore);

  // A screen that the window scales goes through a texture.
  const int64_t copies = Drawing::counts().copies;
  Screen::SetResolution(100, 50);
  RunFrames(2);
  EXPECT_EQ(Drawing::counts().copies, copies + 2);
  CheckSquares(WindowPixels());
  EXPECT_EQ(glGetError(), GL_NO_ERROR);
}

}  // namespace
}  // namespace motte::test
