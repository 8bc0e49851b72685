#pragma once

#include "host/core/Handle.h"
#include "host/core/Maths.h"

namespace motte::inline host {

class SceneObject;

enum class PointerEventKind { Down, Up, Click, BeginDrag, Drag, EndDrag };

/// What the pointer did over a canvas. Positions are screen pixels from the bottom left.
class PointerEvent final : public Object {
 public:
  Vector2 position;
  /// The pointer's movement since the previous event.
  Vector2 delta;
  /// Where it went down.
  Vector2 pressPosition;
  /// 0 is the left button or a finger.
  int button = 0;
  bool dragging = false;
  /// The object that took the press, and the one that takes the drag; empty when none did.
  Handle<SceneObject> pointerPress, pointerDrag;
  /// What it is over: the top graphic there that takes the pointer.
  Handle<SceneObject> hitObject;
};

/// Of a component that takes pointer events. An event goes to the nearest object, from the one that was hit up to the
/// root, that has a component taking its kind; every component of that object that takes the kind gets it.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  /// Whether it takes events of that kind now.
  virtual bool Takes(PointerEventKind kind) const = 0;
  virtual void OnPointerEvent(PointerEventKind kind, PointerEvent& event) = 0;
};

}  // namespace motte::inline host
