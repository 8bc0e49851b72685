/*
 * Forwards each kind of pointer event to the function set for it, with `ListenerOf` as the one
 * mapping that both the question and the delivery use.
 */
#include "host/canvas/PointerListener.h"

#include "host/scene/SceneObject.h"

namespace motte::inline host {

Handle<PointerListener> PointerListener::Get(SceneObject& object) {
  return object.GetOrAddComponent<PointerListener>();
}

bool PointerListener::Takes(PointerEventKind kind) const { return static_cast<bool>(ListenerOf(kind)); }

// Calls without a test, so the kind must be one that `Takes` has just accepted, as the event
// system ensures.
void PointerListener::OnPointerEvent(PointerEventKind kind, PointerEvent& event) { ListenerOf(kind)(&event); }

const PointerListener::Listener& PointerListener::ListenerOf(PointerEventKind kind) const {
  switch (kind) {
    case PointerEventKind::Down:
      return onPointerDown;
    case PointerEventKind::Up:
      return onPointerUp;
    case PointerEventKind::Click:
      return onPointerClick;
    case PointerEventKind::BeginDrag:
      return onBeginDrag;
    case PointerEventKind::Drag:
      return onDrag;
    case PointerEventKind::EndDrag:
      return onEndDrag;
  }
  return onPointerDown;
}

}  // namespace motte::inline host
