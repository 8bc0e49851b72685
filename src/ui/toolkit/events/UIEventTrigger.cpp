/*
 * Turns the receiver's pointer and selection callbacks into runs of the matching event lists, with
 * one shared flag that drops repeated enters and exits.
 */
#include "ui/toolkit/events/UIEventTrigger.h"

#include "ui/toolkit/events/UICamera.h"

namespace motte {

void UIEventTrigger::Trigger(Event event) {
  // The order must match `Event`, whose value is the index; a new event needs its list at the same
  // place.
  const Ref<EventList>* const inEventOrder[] = {&onPointerClick, &onPointerDown, &onPointerUp,     &onPointerEnter,
                                                &onPointerExit,  &onSelected,    &onUpdateSelected};
  EventDelegate::Execute(*inEventOrder[static_cast<int>(event)]);
}

void UIEventTrigger::OnPress(bool isPressed) {
  // A finger does not hover: it enters with its press and leaves with its release.
  const std::optional<UITouch> touch = UICamera::currentTouch();
  if (isPressed) SetPointerInside(true);
  Trigger(isPressed ? Event::PointerDown : Event::PointerUp);
  if (!isPressed && touch && touch->id != UITouch::kMouseId) SetPointerInside(false);
}

void UIEventTrigger::OnSelect(bool isSelected) {
  if (isSelected) Trigger(Event::Select);
}

void UIEventTrigger::OnFrame() {
  if (UICamera::selectedObject().get() == &sceneObject()) Trigger(Event::UpdateSelected);
}

void UIEventTrigger::SetPointerInside(bool inside) {
  // A mouse that hovers and then presses enters once, since the second call finds the flag set. A
  // trigger destroyed by its own pointer-up handler stops here, before the exit.
  if (isDestroyed() || std::exchange(_isPointerInside, inside) == inside) return;
  Trigger(inside ? Event::PointerEnter : Event::PointerExit);
}

}  // namespace motte
