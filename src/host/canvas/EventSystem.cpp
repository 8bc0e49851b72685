/*
 * Once a frame, turns the button's state and position into calls on the components under the
 * pointer. `Press` decides who takes the press, the click and the drag, and keeps that in the
 * event and in `_clickTarget`; `Move` and `Release` work from it, whatever the pointer is over by
 * then. One event object lasts from a press to the next, while `_isHeld` and `_isPressOpen` tell
 * how far the gesture has come.
 */
#include "host/canvas/EventSystem.h"

#include "host/canvas/Canvas.h"
#include "host/canvas/Graphic.h"
#include "host/core/Log.h"
#include "host/input/Input.h"
#include "host/scene/FrameLoop.h"
#include "host/scene/SceneObject.h"
#include "host/scene/Transform.h"

namespace motte::inline host {
namespace {

/// Runs `visit` for each enabled component of the object that takes the kind; false when there is none.
template <class F>
bool ForTakers(const SceneObject& object, PointerEventKind kind, F visit) {
  bool found = false;
  for (const Handle<Component>& component : object.components()) {
    auto* handler = dynamic_cast<PointerHandler*>(component.get());
    if (!handler || !component->isActiveAndEnabled() || !handler->Takes(kind)) continue;
    found = true;
    visit(*handler);
  }
  return found;
}

/// The nearest object from `from` up that takes the kind.
Handle<SceneObject> TakerOf(PointerEventKind kind, const Handle<SceneObject>& from) {
  for (Handle<SceneObject> object = from; object;) {
    if (ForTakers(*object, kind, [](PointerHandler&) {})) return object;
    const Transform* parent = object->transform().parentInWalk();
    object = parent ? Handle<SceneObject>(parent->sceneObject()) : Handle<SceneObject>();
  }
  return {};
}

void Deliver(PointerEventKind kind, const Handle<SceneObject>& object, PointerEvent& event) {
  if (!object) return;
  ForTakers(*object, kind,
            [&](PointerHandler& handler) { LogFailureOf([&] { handler.OnPointerEvent(kind, event); }); });
}

}  // namespace

EventSystem& EventSystem::instance() { return Singleton<EventSystem>(); }

EventSystem::EventSystem() {
  // The input takes its frame's events at the same stage; asking it first makes sure that it does so before this.
  Input::pointerPosition();
  FrameLoop::Add(FrameLoop::Stage::Begin, [this] { Process(); });
}

Handle<SceneObject> EventSystem::Raycast(Vector2 screenPoint) {
  const std::vector<Handle<Canvas>> roots = Canvas::roots();
  // Both walks run backwards, as what is drawn last lies on top. `Place` comes first so that the
  // test sees current rectangles.
  for (auto canvas = roots.rbegin(); canvas != roots.rend(); ++canvas) {
    (*canvas)->Place();
    const std::vector<Canvas::Shown>& shown = (*canvas)->Gather();
    for (auto each = shown.rbegin(); each != shown.rend(); ++each) {
      if (each->blocksRaycasts && each->graphic->Contains(screenPoint)) return each->graphic->sceneObject();
    }
  }
  return {};
}

bool EventSystem::IsPointerOverGraphic() { return static_cast<bool>(Raycast(Input::pointerPosition())); }

void EventSystem::Process() {
  const Vector2 position = Input::pointerPosition();
  // A press and release within one frame run `Press` and then `Release`, so a quick tap can still
  // click. A release with no press before it is ignored.
  if (Input::ButtonWentDown(0)) {
    Press(position);
  } else if (_isHeld) {
    Move(position);
  }
  if (Input::ButtonWentUp(0) && _isHeld) Release(position);
}

void EventSystem::Press(Vector2 position) {
  // A fresh event, so that one kept by a listener from an earlier press stays as it was.
  _event = New<PointerEvent>();
  _event->position = _event->pressPosition = position;
  _event->hitObject = _pressHit = Raycast(position);
  _isHeld = _isPressOpen = true;
  _event->pointerPress = TakerOf(PointerEventKind::Down, _pressHit);
  _clickTarget = TakerOf(PointerEventKind::Click, _pressHit);
  _event->pointerDrag = TakerOf(PointerEventKind::Drag, _pressHit);
  Deliver(PointerEventKind::Down, _event->pointerPress, *_event);
}

void EventSystem::Move(Vector2 position) {
  PointerEvent& event = *_event;
  event.delta = position - event.position;
  event.position = position;
  if (!event.pointerDrag) return;
  // Measured from the press, not from the last move: (100, 100) to (106, 108) is a distance of 10
  // and starts a drag at the default threshold. `dragging` then stays set, even if the pointer
  // comes back.
  if (!event.dragging && Distance(position, event.pressPosition) >= dragThreshold) {
    event.dragging = true;
    event.hitObject = Raycast(position);
    if (_isPressOpen && event.pointerPress != event.pointerDrag) {
      EndPress();
      _clickTarget = {};
    }
    Deliver(PointerEventKind::BeginDrag, event.pointerDrag, event);
  }
  if (event.dragging && event.delta != Vector2{}) Deliver(PointerEventKind::Drag, event.pointerDrag, event);
}

void EventSystem::Release(Vector2 position) {
  Move(position);
  _isHeld = false;
  PointerEvent& event = *_event;
  event.hitObject = Raycast(position);
  if (_isPressOpen) EndPress();
  // Takers are compared, not the objects hit: pressing a button's label and releasing on its
  // background still clicks.
  if (_clickTarget && TakerOf(PointerEventKind::Click, event.hitObject) == _clickTarget) {
    Deliver(PointerEventKind::Click, _clickTarget, event);
  }
  if (event.dragging) Deliver(PointerEventKind::EndDrag, event.pointerDrag, event);
  event.dragging = false;
  _clickTarget = _pressHit = {};
}

void EventSystem::EndPress() {
  _isPressOpen = false;
  // Looked up from what was hit, so an object that takes `Up` but not `Down` can hear of it too.
  Deliver(PointerEventKind::Up, TakerOf(PointerEventKind::Up, _pressHit), *_event);
}

}  // namespace motte::inline host
