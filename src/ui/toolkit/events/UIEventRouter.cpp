/*
 * Turns the mouse and touches into calls of the `UIEventReceiver` hooks, once a frame. `Update`
 * sends the keys to the selected object, then takes the mouse and each finger through `Move`,
 * `Press`, `Drag` and `Release`, and lastly shows a tool tip that is due. `_current` names the
 * pointer whose events are being sent, and hooks may read or change it through `UICamera`. Hover,
 * selection, tool tip and last click are shared by all pointers, so each has one owner at a time.
 */
#include "ui/toolkit/events/UIEventRouter.h"

#include "host/core/Log.h"
#include "host/input/Input.h"
#include "host/scene/Clock.h"
#include "ui/toolkit/events/UIEventReceiver.h"

namespace motte {
namespace {

using Receiver = UIEventReceiver;

constexpr float kDoubleClickSeconds = 0.35F;
constexpr float kScrollPerNotch = 0.1F;

}  // namespace

void UIEventRouter::Update(const UICamera& settings) {
  // Every enabled camera calls this, but only the first call in a frame does the work. A set
  // `_current` means that a hook led back here, and the frame is then not marked as done.
  if (_current || std::exchange(_frame, Clock::frameCount()) == Clock::frameCount()) return;

  for (const Keystroke& keystroke : std::vector(Input::keystrokes())) {
    // `_selected` is read anew for each key, so a hook that moves the selection sends the next key
    // to the new object.
    if (keystroke.key != KeyCode::None) Receiver::Notify(_selected, &Receiver::OnKey, keystroke.key);
  }
  LogFailureOf([&] {
    UpdateMouse(settings);
    UpdateFingers(settings);
  });
  // Outside `LogFailureOf`, so that a failure cannot leave it set, which would stop all later
  // updates.
  _current = nullptr;

  if (_tooltipOwner && !_isTooltipShown && Clock::unscaledTime() - _restingSince >= settings.tooltipDelay) {
    _isTooltipShown = true;
    Receiver::Notify(_tooltipOwner, &Receiver::OnTooltip, true);
  }
}

void UIEventRouter::UpdateMouse(const UICamera& settings) {
  _current = &_mouse;
  // Touches silence the mouse, so that a finger is not handled a second time as a mouse pointer.
  if (!Input::hasMouse() || !Input::touches().empty()) {
    if (_mouse.isDown) Release(_mouse, true);
    return Hover({});
  }

  const Handle<UICamera> camera = Move(_mouse, Input::pointerPosition());
  if (Input::ButtonWentDown(0)) {
    if (_mouse.isDown) Release(_mouse, true);
    Hover(_mouse.current);
    Press(_mouse, camera);
    AwaitTooltip({});
  } else if (_mouse.isDown) {
    Drag(_mouse, settings);
    // A button that is no longer held, yet did not go up in this frame, was released unseen, so
    // the press is canceled and gives no click.
    if (!Input::IsButtonHeld(0)) Release(_mouse, !Input::ButtonWentUp(0));
  }
  // While the button is down, hover stays with the object it had at the press.
  if (!_mouse.isDown) Hover(_mouse.current);
  if (Input::wheel() != 0) Receiver::Notify(_mouse.current, &Receiver::OnScroll, Input::wheel() * kScrollPerNotch);
}

void UIEventRouter::UpdateFingers(const UICamera& settings) {
  const std::vector<Touch> touches = Input::touches();
  // A finger that lifted while no camera was enabled.
  for (auto& [id, finger] : _fingers) {
    const auto touch = std::ranges::find(touches, id, &Touch::fingerId);
    // A new touch may reuse the id of a finger still held here. The old press must end first, or
    // its object would never get its release.
    if (touch == touches.end() || touch->phase == TouchPhase::Began) Release(*(_current = &finger), true);
  }
  const auto forgetLifted = [this] { std::erase_if(_fingers, [](const auto& each) { return !each.second.isDown; }); };
  forgetLifted();

  for (const Touch& touch : touches) {
    const bool isNew = touch.phase == TouchPhase::Began;
    // Without multi-touch a second finger is ignored when it begins, and its later phases are
    // skipped too because it never got into `_fingers`.
    if (isNew ? !settings.allowMultiTouch && !_fingers.empty() : !_fingers.contains(touch.fingerId)) continue;

    Pointer& finger = *(_current = &_fingers[touch.fingerId]);
    finger.id = touch.fingerId;
    const Handle<UICamera> camera = Move(finger, touch.position);
    if (isNew) {
      Press(finger, camera);
      AwaitTooltip(finger.pressed);
      continue;
    }
    Drag(finger, settings);
    if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
      Release(finger, touch.phase == TouchPhase::Canceled);
    }
  }
  forgetLifted();
}

Handle<UICamera> UIEventRouter::Move(Pointer& pointer, Vector2 position) {
  // From (100, 50) to (103, 50) gives (3, 0). A new finger starts at the origin, so its first
  // delta is meaningless; `Press` clears it.
  pointer.delta = position - std::exchange(pointer.pos, position);
  const UICamera::Hit hit = UICamera::Raycast(position).value_or(UICamera::Hit());
  pointer.current = hit.object;
  if (hit.object) _lastWorldPosition = hit.worldPoint;
  return hit.camera;
}

void UIEventRouter::Press(Pointer& pointer, Handle<UICamera> camera) {
  pointer.camera = camera;
  pointer.delta = pointer.totalDelta = {};
  // Starting `draggedOver` at the pressed object means that it gets no `OnDragOver` until the
  // pointer has left it and come back.
  pointer.pressed = pointer.draggedOver = pointer.current;
  pointer.isDown = pointer.canClick = true;
  Select(pointer.pressed);
  Receiver::Notify(pointer.pressed, &Receiver::OnPress, true);
}

void UIEventRouter::Drag(Pointer& pointer, const UICamera& settings) {
  pointer.totalDelta += pointer.delta;
  const float travel = Length(pointer.totalDelta);
  // Stays false even if the pointer returns to where it started.
  if (travel > settings.clickThreshold) pointer.canClick = false;

  if (!pointer.dragStarted) {
    // With thresholds 8 and 20, two moves of 5 to the right give travels of 5 and 10: the first
    // does nothing, the second starts the drag with a delta of 10, and the release can still be a
    // click.
    if (travel <= settings.dragThreshold) return;
    pointer.dragStarted = true;
    // The first delta makes up for the way below the threshold.
    pointer.delta = pointer.totalDelta;
    AwaitTooltip({});
    Receiver::Notify(pointer.pressed, &Receiver::OnDragStart);
  }
  if (pointer.pressed.isSet() && pointer.draggedOver != pointer.current) {
    Receiver::Notify(std::exchange(pointer.draggedOver, pointer.current), &Receiver::OnDragOut);
    Receiver::Notify(pointer.current, &Receiver::OnDragOver);
  }
  if (pointer.delta != Vector2{}) Receiver::Notify(pointer.pressed, &Receiver::OnDrag, pointer.delta);
}

void UIEventRouter::Release(Pointer& pointer, bool isCanceled) {
  const Handle<SceneObject> pressed = pointer.pressed;
  // With nothing under the pointer, neither a drop nor a click can follow.
  if (isCanceled) pointer.current = {};
  AwaitTooltip({});

  if (pointer.dragStarted) {
    Receiver::Notify(pressed, &Receiver::OnDragEnd);
    if (pressed && pointer.current != pressed) Receiver::Notify(pointer.current, &Receiver::OnDrop, pressed);
    if (pointer.draggedOver != pressed) Receiver::Notify(pointer.draggedOver, &Receiver::OnDragOut);
  }
  Receiver::Notify(pressed, &Receiver::OnPress, false);
  // Tested after the hooks above, so a `CancelClick` in one of them still takes effect.
  if (pointer.canClick && pressed && pointer.current == pressed) Click(pressed);

  // Cleared last, since the hooks can read the pressed object and the drag state through
  // `currentTouch`.
  pointer.pressed = pointer.draggedOver = {};
  pointer.isDown = pointer.dragStarted = false;
}

void UIEventRouter::Click(Handle<SceneObject> object) {
  const bool isDouble = object == _lastClicked && Clock::unscaledTime() - _lastClickTime <= kDoubleClickSeconds;
  // Forgetting the object after a double click keeps a third quick click from making another:
  // clicks at 0, 0.2 and 0.4 seconds are single, double, single.
  _lastClicked = isDouble ? nullptr : object;
  _lastClickTime = Clock::unscaledTime();
  Receiver::Notify(object, &Receiver::OnClick);
  if (isDouble) Receiver::Notify(object, &Receiver::OnDoubleClick);
}

void UIEventRouter::Hover(Handle<SceneObject> object) {
  if (_hovered == object) return;
  AwaitTooltip(object);
  // `_hovered` changes before either hook runs, so both see the new object.
  Receiver::Notify(std::exchange(_hovered, object), &Receiver::OnHover, false);
  Receiver::Notify(object, &Receiver::OnHover, true);
}

void UIEventRouter::Select(Handle<SceneObject> object) {
  if (_selected == object) return;
  Receiver::Notify(std::exchange(_selected, object), &Receiver::OnSelect, false);
  // The one that lost the selection may have passed it on.
  if (_selected == object) Receiver::Notify(object, &Receiver::OnSelect, true);
}

void UIEventRouter::AwaitTooltip(Handle<SceneObject> object) {
  const Handle<SceneObject> previous = std::exchange(_tooltipOwner, object);
  _restingSince = Clock::unscaledTime();
  // Only an owner whose tool tip was shown is told to hide it; the flag is cleared first, so a
  // nested call does not hide it twice.
  if (std::exchange(_isTooltipShown, false)) Receiver::Notify(previous, &Receiver::OnTooltip, false);
}

}  // namespace motte
