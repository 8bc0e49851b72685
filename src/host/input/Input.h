#pragma once

#include <vector>

#include "host/input/InputEvent.h"

namespace motte::inline host {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  Vector2 position;
  /// The movement in this frame.
  Vector2 delta;
};

/// A key press, repeats included, or a piece of typed text.
struct Keystroke {
  /// None for a text.
  KeyCode key = KeyCode::None;
  std::string text;
  bool control = false;
};

/// What the player is doing, as of the start of this frame. Positions are screen pixels from the bottom left corner.
/// Main thread only.
class Input {
 public:
  static constexpr int kButtonCount = 3;

  /// The one way in, for the window, tests and scripts alike. Events count from the next frame on, in order. None is
  /// lost to a slow frame: one that would hide an earlier press or release waits for the frame after.
  static void Deliver(InputEvent event);
  /// Delivers a press and a release of the left button, which takes two frames.
  static void Click(Vector2 position);
  /// Delivers a press and a release of the key.
  static void Press(KeyCode key);
  static void Type(std::string text);

  /// The mouse, or the first finger, which also counts as the left button.
  static Vector2 pointerPosition();
  /// False until a mouse was used, and again once a finger is: nothing hovers on a touch screen.
  static bool hasMouse();
  static bool IsButtonHeld(int button);
  static bool ButtonWentDown(int button);
  static bool ButtonWentUp(int button);
  /// The notches turned in this frame, positive away from the player. On the desktop a notch is one click of a mouse
  /// wheel; a touchpad gives fractions.
  static float wheel();

  /// Oldest first. A finger that lifted is listed for one more frame.
  static const std::vector<Touch>& touches();

  static bool IsKeyHeld(KeyCode key);
  static bool KeyWentDown(KeyCode key);
  static bool KeyWentUp(KeyCode key);
  /// Those of this frame, in order.
  static const std::vector<Keystroke>& keystrokes();

  /// Whether a text field has the focus. The window turns the system's text entry on and off by it.
  static bool wantsText();
  static void SetWantsText(bool wanted);
};

}  // namespace motte::inline host
