#pragma once

#include "host/canvas/PointerEvent.h"

namespace motte::inline host {

/// Turns the pointer's presses, releases and moves into events of the canvases, once a frame before the frame hooks.
/// Only the first pointer counts: the mouse, or the first finger. Main thread only.
///
/// A press goes to the object that was hit, or the nearest above it that takes presses; its release goes where the
/// press went. A click goes to the nearest object that takes clicks, when the pointer is released over the object that
/// it was pressed on. Once the pointer has moved `dragThreshold` pixels, the nearest object that takes drags gets
/// `BeginDrag`, then `Drag` at each move, and `EndDrag` at the release; when that is not the object that took the
/// press, the press ends there and then, and no click follows.
class EventSystem {
 public:
  static EventSystem& instance();

  /// The top graphic of all canvases that the screen point hits and that takes the pointer; empty when there is none.
  static Handle<SceneObject> Raycast(Vector2 screenPoint);
  /// Whether the pointer is over such a graphic now.
  static bool IsPointerOverGraphic();

  /// How far the pointer must move from where it went down, in screen pixels, before it drags.
  float dragThreshold = 10;

 private:
  template <class T>
  friend T& Singleton();

  EventSystem();
  void Process();
  void Press(Vector2 position);
  void Move(Vector2 position);
  void Release(Vector2 position);
  /// Ends the press: the object that took it hears of the release.
  void EndPress();

  Ref<PointerEvent> _event = New<PointerEvent>();
  /// What the press hit, and what takes a click when the pointer is released over it.
  Handle<SceneObject> _pressHit, _clickTarget;
  bool _isHeld = false, _isPressOpen = false;
};

}  // namespace motte::inline host
