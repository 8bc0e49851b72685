#pragma once

#include "host/input/InputEvent.h"
#include "host/render/gl/Gpu.h"

union SDL_Event;

namespace motte::inline host {

/// A window's size, and where in it the screen is shown.
struct WindowLayout {
  int width, height;
  PixelArea picture;
};

/// Nothing for an event that is no input, or one of a key or button that the game has no name for.
std::optional<InputEvent> TranslateInput(const SDL_Event& event, const WindowLayout& layout);

}  // namespace motte::inline host
