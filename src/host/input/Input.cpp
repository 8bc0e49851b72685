/*
 * Turns queued input events into a state that stays fixed for a whole frame. `Deliver` only
 * queues; at the start of a frame `BeginFrame` clears what belonged to the last one and applies
 * events in order until one has to wait. That event and those behind it stay queued, so a quick
 * press and release show up in separate frames. The getters read the shared state and never change
 * it.
 */
#include "host/input/Input.h"

#include <deque>
#include <set>
#include <utility>

#include "host/core/Object.h"
#include "host/core/Text.h"
#include "host/scene/FrameLoop.h"

namespace motte::inline host {
namespace {

using Kind = InputEvent::Kind;

/// A set of buttons or keys, each of which changes at most once a frame.
template <class Id>
class Switches {
 public:
  bool IsHeld(Id id) const { return _held.contains(id); }
  bool WentDown(Id id) const { return _changed.contains(id) && IsHeld(id); }
  bool WentUp(Id id) const { return _changed.contains(id) && !IsHeld(id); }
  bool hasChanged() const { return !_changed.empty(); }

  void BeginFrame() { _changed.clear(); }
  /// False when the change has to wait for the next frame.
  bool Set(Id id, bool held) {
    // A repeated key press changes nothing here and counts as applied, so `WentDown` reports only
    // the first press.
    if (IsHeld(id) == held) return true;
    // A second change of the same id in one frame is refused. After `Press`, the key goes down in
    // one frame and its release waits for the next.
    if (!_changed.insert(id).second) return false;
    if (held) {
      _held.insert(id);
    } else {
      _held.erase(id);
    }
    return true;
  }
  // What was held moves into the changed set, so `WentUp` is true for each of them in this frame.
  void ReleaseAll() { _changed.merge(std::exchange(_held, {})); }

 private:
  std::set<Id> _held, _changed;
};

bool IsOver(const Touch& touch) { return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled; }
bool IsEdge(const Touch& touch) { return touch.phase == TouchPhase::Began || IsOver(touch); }

struct InputState {
  InputState() {
    // The callback keeps `this`, so the state must stay at its address while the frame loop can
    // call it.
    FrameLoop::Add(FrameLoop::Stage::Begin, [this] { BeginFrame(); });
  }

  void BeginFrame() {
    buttons.BeginFrame();
    keys.BeginFrame();
    wheel = 0;
    keystrokes.clear();
    // Lifted fingers have had their frame by now. They go before new events are applied, so that a
    // finger with the same id can begin afresh.
    std::erase_if(touches, IsOver);
    // The delta restarts at zero, and a finger without an event in this frame stays stationary.
    for (Touch& touch : touches) touch = {touch.fingerId, TouchPhase::Stationary, touch.position, {}};
    while (!queue.empty() && Apply(queue.front())) queue.pop_front();
  }

  // These give false when the event has to wait for the next frame.
  bool Apply(const InputEvent& event) {
    switch (event.kind) {
      case Kind::PointerMove:
      case Kind::PointerDown:
      case Kind::PointerUp:
        return ApplyPointer(event);
      case Kind::TouchDown:
      case Kind::TouchMove:
      case Kind::TouchUp:
        return ApplyTouch(event);
      case Kind::Wheel:
        wheel += event.amount;
        return true;
      case Kind::KeyUp:
        return keys.Set(event.key, false);
      case Kind::KeyDown:
      case Kind::Text:
        return ApplyKeystroke(event);
      case Kind::FocusLost:
        return ReleaseAll();
    }
    return true;
  }

  // Two clicks at different places take four frames: the second press waits, because the first
  // release has already changed a button at the old place.
  bool ApplyPointer(const InputEvent& event) {
    // A press or a release is seen at the place where it happened.
    if (buttons.hasChanged() && event.position != pointer) return false;
    pointer = event.position;
    hasMouse = true;
    // An unknown button still moves the pointer, but is otherwise ignored.
    if (event.kind == Kind::PointerMove || event.index < 0 || event.index >= Input::kButtonCount) return true;
    return buttons.Set(event.index, event.kind == Kind::PointerDown);
  }

  bool ApplyTouch(const InputEvent& event) {
    auto touch = std::ranges::find(touches, event.index, &Touch::fingerId);
    if (touch == touches.end()) {
      // A move or a lift of an unlisted finger is dropped, such as one that was canceled when the
      // focus was lost.
      if (event.kind != Kind::TouchDown) return true;
      touch = touches.insert(touch, {event.index, TouchPhase::Began, event.position, {}});
    } else {
      // A finger that began or ended in this frame takes no further event until the next, so that
      // phase is visible for a frame.
      if (IsEdge(*touch)) return false;
      // A finger that is reported where it was has not moved.
      if (event.kind == Kind::TouchUp) {
        touch->phase = TouchPhase::Ended;
      } else if (event.position != touch->position) {
        touch->phase = TouchPhase::Moved;
      }
      // Several moves in one frame add up: 5 right and then 5 left leave the phase at `Moved` with
      // a delta of zero.
      touch->delta += event.position - touch->position;
      touch->position = event.position;
    }
    hasMouse = false;
    // Only the first listed finger steers the pointer; the others leave it alone.
    if (touch == touches.begin()) pointer = touch->position;
    buttons.Set(0, !std::ranges::all_of(touches, IsOver));
    return true;
  }

  bool ApplyKeystroke(const InputEvent& event) {
    // What is typed after a click goes to whatever that click focused.
    if (buttons.hasChanged()) return false;
    if (event.kind == Kind::Text) {
      keystrokes.push_back({.text = Text::FromBytes(event.text)});
      return true;
    }
    // A repeat passes this check and is recorded as a keystroke, although the key does not go down
    // again.
    if (!keys.Set(event.key, true)) return false;
    // Events apply in order, so a Control press earlier in the same frame already counts.
    keystrokes.push_back({.key = event.key, .control = keys.IsHeld(KeyCode::Control)});
    return true;
  }

  bool ReleaseAll() {
    // Losing the focus waits for a frame without other presses or releases, so that it hides none
    // of them.
    if (buttons.hasChanged() || keys.hasChanged() || std::ranges::any_of(touches, IsEdge)) return false;
    buttons.ReleaseAll();
    keys.ReleaseAll();
    // The fingers are listed as canceled for this frame, and the next `BeginFrame` removes them.
    for (Touch& touch : touches) touch.phase = TouchPhase::Canceled;
    return true;
  }

  std::deque<InputEvent> queue;
  Vector2 pointer;
  bool hasMouse = false;
  Switches<int> buttons;
  float wheel = 0;
  std::vector<Touch> touches;
  Switches<KeyCode> keys;
  std::vector<Keystroke> keystrokes;
  bool wantsText = false;
};

InputState& State() { return Singleton<InputState>(); }

}  // namespace

void Input::Deliver(InputEvent event) {
  // A NaN or an infinity in any of the three makes the sum non-finite, so one test covers them
  // all.
  if (!std::isfinite(event.position.x + event.position.y + event.amount)) return;
  std::deque<InputEvent>& queue = State().queue;
  // No frame runs during a pause, so moves must not pile up.
  if (event.kind == Kind::PointerMove && !queue.empty() && queue.back().kind == Kind::PointerMove) queue.pop_back();
  queue.push_back(std::move(event));
}

void Input::Click(Vector2 position) {
  Deliver({.kind = Kind::PointerDown, .position = position});
  Deliver({.kind = Kind::PointerUp, .position = position});
}

void Input::Press(KeyCode key) {
  Deliver({.kind = Kind::KeyDown, .key = key});
  Deliver({.kind = Kind::KeyUp, .key = key});
}

void Input::Type(std::string text) { Deliver({.kind = Kind::Text, .text = std::move(text)}); }

Vector2 Input::pointerPosition() { return State().pointer; }
bool Input::hasMouse() { return State().hasMouse; }
bool Input::IsButtonHeld(int button) { return State().buttons.IsHeld(button); }
bool Input::ButtonWentDown(int button) { return State().buttons.WentDown(button); }
bool Input::ButtonWentUp(int button) { return State().buttons.WentUp(button); }
float Input::wheel() { return State().wheel; }
const std::vector<Touch>& Input::touches() { return State().touches; }
bool Input::IsKeyHeld(KeyCode key) { return State().keys.IsHeld(key); }
bool Input::KeyWentDown(KeyCode key) { return State().keys.WentDown(key); }
bool Input::KeyWentUp(KeyCode key) { return State().keys.WentUp(key); }
const std::vector<Keystroke>& Input::keystrokes() { return State().keystrokes; }
bool Input::wantsText() { return State().wantsText; }
void Input::SetWantsText(bool wanted) { State().wantsText = wanted; }

}  // namespace motte::inline host
