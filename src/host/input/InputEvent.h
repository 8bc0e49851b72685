#pragma once

#include <string>

#include "host/core/Maths.h"
#include "host/input/KeyCode.h"

namespace motte::inline host {

/// One thing that the player did. Positions are screen pixels from the bottom left corner.
struct InputEvent {
  enum class Kind {
    PointerMove,  ///< `position`
    PointerDown,  ///< `position`; `index` is the button: 0 left, 1 right, 2 middle
    PointerUp,
    Wheel,      ///< `amount`, in notches; positive is away from the player
    TouchDown,  ///< `position`; `index` tells the fingers apart
    TouchMove,
    TouchUp,
    KeyDown,  ///< `key`; again for each repeat of a held key
    KeyUp,
    Text,       ///< `text`
    FocusLost,  ///< Lets go of everything that is held.
  };

  Kind kind = Kind::PointerMove;
  Vector2 position;
  int index = 0;
  float amount = 0;
  KeyCode key = KeyCode::None;
  std::string text;
};

}  // namespace motte::inline host
