#pragma once

namespace motte::inline host {

/// A key that writes a character has the ASCII code of that character, unshifted: `KeyCode{'a'}`.
enum class KeyCode {
  None = 0,
  Backspace = 8,
  Tab = 9,
  Return = 13,
  Escape = 27,
  Space = 32,
  Delete = 127,
  Up = 256,
  Down,
  Left,
  Right,
  Home,
  End,
  PageUp,
  PageDown,
  Shift,
  Control,
  Alt,
  /// F2 to F12 follow.
  F1 = 300,
};

}  // namespace motte::inline host
