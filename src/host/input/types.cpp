/*
 * Registers the key codes, touches and input queries for scripts, along with functions that let a
 * script produce input itself. Those functions build events and pass them to `Input::Deliver`, the
 * same queue that other input uses. A script therefore sees the effect of its own events in a
 * later frame, not right after the call.
 */
#include "host/core/Describe.h"
#include "host/input/Input.h"

namespace motte::inline host {
namespace {

using Kind = InputEvent::Kind;

// The kind is a template argument, so each kind yields a plain function of position and index that
// can be registered by its address. For pointer events the index is the button, for touches the
// finger.
template <Kind kKind>
void DeliverAt(Vector2 position, int index) {
  Input::Deliver({.kind = kKind, .position = position, .index = index});
}

// The key events need neither a position nor an index, so those keep their defaults, which pass
// the finite check in `Deliver`.
template <Kind kKind>
void DeliverKey(KeyCode key) {
  Input::Deliver({.kind = kKind, .key = key});
}

}  // namespace

void DescribeHostInput(Types& types) {
  using enum KeyCode;
  // Only named keys are listed. A character key is the code of its unshifted character, and F2 to
  // F12 are counted on from F1, so F2 is 301.
  types.Enum<KeyCode>("Host.KeyCode", {{"None", None},
                                       {"Backspace", Backspace},
                                       {"Tab", Tab},
                                       {"Return", Return},
                                       {"Escape", Escape},
                                       {"Space", Space},
                                       {"Delete", Delete},
                                       {"Up", Up},
                                       {"Down", Down},
                                       {"Left", Left},
                                       {"Right", Right},
                                       {"Home", Home},
                                       {"End", End},
                                       {"PageUp", PageUp},
                                       {"PageDown", PageDown},
                                       {"Shift", Shift},
                                       {"Control", Control},
                                       {"Alt", Alt},
                                       {"F1", F1}});
  types.Enum<TouchPhase>("Host.TouchPhase", {{"Began", TouchPhase::Began},
                                             {"Moved", TouchPhase::Moved},
                                             {"Stationary", TouchPhase::Stationary},
                                             {"Ended", TouchPhase::Ended},
                                             {"Canceled", TouchPhase::Canceled}});

  // The delta is the sum of the finger's moves in the frame, while the position is where the last
  // of them ended.
  types.Class<Touch>("Host.Touch")
      .Field("fingerId", &Touch::fingerId)
      .Field("phase", &Touch::phase)
      .Field("position", &Touch::position)
      .Field("delta", &Touch::delta);

  // `touchCount` is worked out from the list on each read. `PointerMove` is wrapped so that it
  // takes no button, whereas the other pointer and touch functions default to 0, the left button
  // or finger 0. Wheel turns in one frame add up: 1 and 0.5 read as 1.5.
  types.Class<Input>("Host.Input")
      .StaticProperty("pointerPosition", &Input::pointerPosition)
      .StaticProperty("hasMouse", &Input::hasMouse)
      .StaticProperty("wheel", &Input::wheel)
      .StaticProperty("touches", &Input::touches)
      .StaticProperty("touchCount", [] { return static_cast<int>(Input::touches().size()); })
      .StaticMethod("IsButtonHeld", &Input::IsButtonHeld)
      .StaticMethod("ButtonWentDown", &Input::ButtonWentDown)
      .StaticMethod("ButtonWentUp", &Input::ButtonWentUp)
      .StaticMethod("IsKeyHeld", &Input::IsKeyHeld)
      .StaticMethod("KeyWentDown", &Input::KeyWentDown)
      .StaticMethod("KeyWentUp", &Input::KeyWentUp)
      // With these a script plays the player's part.
      .StaticMethod("Click", &Input::Click)
      .StaticMethod("Press", &Input::Press)
      .StaticMethod("Type", &Input::Type)
      .StaticMethod("PointerMove", [](Vector2 position) { DeliverAt<Kind::PointerMove>(position, 0); })
      .StaticMethod("PointerDown", &DeliverAt<Kind::PointerDown>)
      .Defaults(0)
      .StaticMethod("PointerUp", &DeliverAt<Kind::PointerUp>)
      .Defaults(0)
      .StaticMethod("TouchDown", &DeliverAt<Kind::TouchDown>)
      .Defaults(0)
      .StaticMethod("TouchMove", &DeliverAt<Kind::TouchMove>)
      .Defaults(0)
      .StaticMethod("TouchUp", &DeliverAt<Kind::TouchUp>)
      .Defaults(0)
      .StaticMethod("TurnWheel", [](float notches) { Input::Deliver({.kind = Kind::Wheel, .amount = notches}); })
      .StaticMethod("KeyDown", &DeliverKey<Kind::KeyDown>)
      .StaticMethod("KeyUp", &DeliverKey<Kind::KeyUp>);
}

}  // namespace motte::inline host
