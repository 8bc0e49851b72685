/*
 * Uses SDL's clipboard while its video subsystem is up, and otherwise a string held in the
 * process.
 */
#include "host/device/Clipboard.h"

#include <SDL.h>

#include <memory>

namespace motte::inline host::Clipboard {
namespace {

std::string& ownText() {
  static std::string text;
  return text;
}

bool hasDesktop() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

}  // namespace

std::string text() {
  if (!hasDesktop()) return ownText();
  // SDL hands over an allocated copy, which `SDL_free` has to release.
  const std::unique_ptr<char, decltype(&SDL_free)> content(SDL_GetClipboardText(), SDL_free);
  return content ? content.get() : "";
}

void SetText(std::string text) {
  if (hasDesktop()) SDL_SetClipboardText(text.c_str());
  // Kept in both cases, so the last text set here can still be read once the window is gone.
  ownText() = std::move(text);
}

}  // namespace motte::inline host::Clipboard
