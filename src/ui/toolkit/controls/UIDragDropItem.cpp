/*
 * Lets the pointer carry an object and hands it to a parent on release. A press records the time
 * and the grip, `OnDragStart` checks the restriction and lifts the item, `OnDrag` moves it, and
 * `OnDragEnd` puts it down before `OnDragDropRelease` chooses the parent. `_isDragging` guards
 * these steps, so a refused drag start makes the later drag events do nothing.
 */
#include "ui/toolkit/controls/UIDragDropItem.h"

#include "host/physics/Collider.h"
#include "host/scene/Clock.h"
#include "ui/toolkit/controls/UIScrollDragger.h"
#include "ui/toolkit/events/UICamera.h"
#include "ui/toolkit/layout/UILayout.h"

namespace motte {
namespace {

void RequestLayout(const Handle<Transform>& parent) {
  if (!parent) return;
  if (const Handle<UILayout> layout = parent->GetComponent<UILayout>()) layout->SetRepositionNow(true);
}

}  // namespace

void UIDragDropItem::OnPress(bool isPressed) {
  if (isPressed) _pressTime = Clock::unscaledTime();
  // From here, so that the item does not lag behind by the way that made the press a drag.
  const std::optional<Vector3> point = UICamera::CurrentTouchOn(transform());
  // A further press during a drag leaves the grip alone, so the item does not jump.
  if (isPressed && point && !_isDragging) _grip = transform().position() - *point;
}

bool UIDragDropItem::Allows(Vector2 travel) const {
  switch (restriction) {
    case Restriction::Horizontal:
      // The comparison is strict, so an exact diagonal such as (5, 5) picks the item up under
      // neither direction.
      return std::abs(travel.x) > std::abs(travel.y);
    case Restriction::Vertical:
      return std::abs(travel.y) > std::abs(travel.x);
    case Restriction::PressAndHold:
      return Clock::unscaledTime() - _pressTime >= pressAndHoldDelay;
    default:
      return true;
  }
}

void UIDragDropItem::OnDragStart() {
  const std::optional<UITouch> touch = UICamera::currentTouch();
  if (_isDragging || !touch || !Allows(touch->totalDelta)) return;
  _isDragging = true;
  UICamera::CancelClick();

  for (const Handle<Component>& component : sceneObject().components()) {
    // Components that are already off are left out, or `PutDown` would switch them on.
    if (!component || !component->enabled() || !(component.As<Collider>() || component.As<UIScrollDragger>())) continue;
    component->SetEnabled(false);
    _suspended.push_back(component);
  }
  // Must be read before `SetParent`, which would make `dragRoot` the home.
  _home = transform().parent();
  if (dragRoot) transform().SetParent(dragRoot);
}

void UIDragDropItem::OnDrag(Vector2 /*delta*/) {
  const std::optional<Vector3> point = UICamera::CurrentTouchOn(transform());
  if (_isDragging && point) transform().SetPosition(*point + _grip);
}

void UIDragDropItem::OnDragEnd() {
  if (!_isDragging) return;
  // Comes first, so that an override of `OnDragDropRelease` finds the colliders on and the drag
  // over.
  PutDown();
  const Handle<SceneObject> surface = UICamera::currentTouch().value_or(UITouch()).current;
  // A surface that belongs to the item itself counts as none, so it cannot be dropped into its own
  // children.
  OnDragDropRelease(surface && surface->transform().IsChildOf(transform()) ? nullptr : surface);
}

void UIDragDropItem::OnDisable() { PutDown(); }

void UIDragDropItem::PutDown() {
  _isDragging = false;
  // The list is emptied before the loop, so a second call has nothing left to switch on.
  for (const Handle<Component>& component : std::exchange(_suspended, {})) {
    if (component) component->SetEnabled(true);
  }
}

void UIDragDropItem::OnDragDropRelease(Handle<SceneObject> surface) {
  Handle<Transform> parent = _home;
  if (const auto container = surface ? surface->GetComponentInParent<UIDragDropContainer>() : nullptr) {
    parent = container->reparentTarget ? container->reparentTarget : &container->transform();
  }
  if (parent && parent != transform().parent()) transform().SetParent(parent);
  RequestLayout(_home);
  RequestLayout(parent);
}

}  // namespace motte
