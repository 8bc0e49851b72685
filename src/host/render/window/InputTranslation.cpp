/*
 * Turns one SDL event into at most one `InputEvent`, choosing by the event's type. Positions go
 * from window pixels, with y down from the top left, to screen pixels, with y up from the
 * picture's bottom left. Nothing is kept between calls, but the screen's size is read at each
 * conversion, so the layout passed in has to match it.
 */
#include "host/render/window/InputTranslation.h"

#include <SDL_events.h>

#include "host/render/Screen.h"

namespace motte::inline host {
namespace {

using Kind = InputEvent::Kind;

// SDL numbers these keys above `SDLK_DELETE`, so the cast in `KeyOf` cannot serve them. Left and
// right modifiers become one key.
constexpr std::pair<SDL_Keycode, KeyCode> kNamedKeys[] = {
    {SDLK_UP, KeyCode::Up},         {SDLK_DOWN, KeyCode::Down},         {SDLK_LEFT, KeyCode::Left},
    {SDLK_RIGHT, KeyCode::Right},   {SDLK_HOME, KeyCode::Home},         {SDLK_END, KeyCode::End},
    {SDLK_PAGEUP, KeyCode::PageUp}, {SDLK_PAGEDOWN, KeyCode::PageDown}, {SDLK_LSHIFT, KeyCode::Shift},
    {SDLK_RSHIFT, KeyCode::Shift},  {SDLK_LCTRL, KeyCode::Control},     {SDLK_RCTRL, KeyCode::Control},
    {SDLK_LALT, KeyCode::Alt},      {SDLK_RALT, KeyCode::Alt},          {SDLK_KP_ENTER, KeyCode::Return},
    {SDLK_AC_BACK, KeyCode::Escape}};

/// In the order of the game's button numbers.
constexpr Uint8 kButtons[] = {SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT, SDL_BUTTON_MIDDLE};

KeyCode KeyOf(SDL_Keycode key) {
  // SDL's codes up to `SDLK_DELETE` are ASCII, and `KeyCode` has to number them alike: the A key
  // gives 97.
  if (key >= 0 && key <= SDLK_DELETE) return static_cast<KeyCode>(key);
  if (key >= SDLK_F1 && key <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
  for (const auto& [from, to] : kNamedKeys) {
    if (from == key) return to;
  }
  return KeyCode::None;
}

/// From window pixels, counted from the top left.
Vector2 ScreenPointOf(double x, double y, const WindowLayout& layout) {
  // With the picture 800 by 600 at (100, 0) in a window 600 high and a screen of 1600 by 1200,
  // window point (500, 150) becomes (800, 900). A point beside the picture lands outside the
  // screen's range, since nothing is clamped.
  const PixelArea& picture = layout.picture;
  return {static_cast<float>((x - picture.x) / picture.width * Screen::width()),
          static_cast<float>((layout.height - y - picture.y) / picture.height * Screen::height())};
}

// Without the half, the top row of pixels would lie on the screen's upper edge, just outside its
// last row.
Vector2 MiddleOfPixel(int x, int y, const WindowLayout& layout) { return ScreenPointOf(x + 0.5, y + 0.5, layout); }

std::optional<InputEvent> FromButton(Kind kind, const SDL_MouseButtonEvent& event, const WindowLayout& layout) {
  const auto* button = std::ranges::find(kButtons, event.button);
  if (button == std::end(kButtons)) return std::nullopt;
  // The place in `kButtons` is the number handed on: SDL's right button, 3, becomes 1.
  return InputEvent{kind, MiddleOfPixel(event.x, event.y, layout), static_cast<int>(button - kButtons)};
}

InputEvent FromFinger(Kind kind, const SDL_TouchFingerEvent& event, const WindowLayout& layout) {
  // SDL gives a finger's place as a fraction of the window, so it needs no half pixel.
  return {kind, ScreenPointOf(double{event.x} * layout.width, double{event.y} * layout.height, layout),
          static_cast<int>(event.fingerId)};
}

std::optional<InputEvent> FromKey(Kind kind, const SDL_KeyboardEvent& event) {
  const KeyCode key = KeyOf(event.keysym.sym);
  if (key == KeyCode::None) return std::nullopt;
  return InputEvent{.kind = kind, .key = key};
}

}  // namespace

std::optional<InputEvent> TranslateInput(const SDL_Event& event, const WindowLayout& layout) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
      return InputEvent{Kind::PointerMove, MiddleOfPixel(event.motion.x, event.motion.y, layout)};
    case SDL_MOUSEBUTTONDOWN:
      return FromButton(Kind::PointerDown, event.button, layout);
    case SDL_MOUSEBUTTONUP:
      return FromButton(Kind::PointerUp, event.button, layout);
    case SDL_MOUSEWHEEL:
      return InputEvent{.kind = Kind::Wheel, .amount = event.wheel.preciseY};
    case SDL_FINGERDOWN:
      return FromFinger(Kind::TouchDown, event.tfinger, layout);
    case SDL_FINGERMOTION:
      return FromFinger(Kind::TouchMove, event.tfinger, layout);
    case SDL_FINGERUP:
      return FromFinger(Kind::TouchUp, event.tfinger, layout);
    case SDL_KEYDOWN:
      return FromKey(Kind::KeyDown, event.key);
    case SDL_KEYUP:
      return FromKey(Kind::KeyUp, event.key);
    case SDL_TEXTINPUT:
      // Text comes apart from the key events, with the keyboard layout already applied.
      return InputEvent{.kind = Kind::Text, .text = event.text.text};
    default:
      return std::nullopt;
  }
}

}  // namespace motte::inline host
