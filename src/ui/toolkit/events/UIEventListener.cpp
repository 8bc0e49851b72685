/*
 * Passes each event of its object on to one of two delegates, chosen in `Call`. Most hooks go
 * through `TestAndCall`, which first checks that a delegate is set and that the collider is
 * active, while the drag start, movement and end go straight to `Call`. `Get` shares one listener
 * per object, so its users share the same delegate slots.
 */
#include "ui/toolkit/events/UIEventListener.h"

#include "host/physics/Collider.h"

namespace motte {

UIEventListener& UIEventListener::Get(SceneObject& object) { return *object.GetOrAddComponent<UIEventListener>(); }

// Replaces the context for the whole listener, including `add` delegates that were set earlier.
UIEventListener& UIEventListener::Add(SceneObject& object, Value delegateObject) {
  UIEventListener& listener = Get(object);
  listener.delegateObject = std::move(delegateObject);
  return listener;
}

void UIEventListener::Clear() {
  parameter = {};
  delegateObject = {};
  // Assigning only the base part empties all the delegates at once and leaves
  // `needsActiveCollider` as it was.
  static_cast<UIEventDelegates&>(*this) = {};
}

bool UIEventListener::PassesColliderTest() const {
  if (!needsActiveCollider) return true;
  const std::vector<Handle<Collider>> colliders = sceneObject().GetComponents<Collider>();
  // Must come before the `min` below, which needs at least one element.
  if (colliders.empty()) return false;
  // The first 3D one counts, or else the first 2D one.
  return std::ranges::min(colliders, {}, [](const Handle<Collider>& each) { return each->is2D(); })->enabled();
}

template <class... Extra>
void UIEventListener::Call(const On<Extra...>& on, const WithContext<Extra...>& add, Extra... extra) {
  // With a copy of the context, since the delegate may replace it.
  if (add) return add(Value(delegateObject), sceneObject(), extra...);
  // Reached only without an `add` delegate, so the two never both run for one event.
  on(sceneObject(), extra...);
}

template <class... Extra>
void UIEventListener::TestAndCall(const On<Extra...>& on, const WithContext<Extra...>& add, Extra... extra) {
  // The delegates are tested first, so events that nobody listens to cost no search for colliders.
  if ((on || add) && PassesColliderTest()) Call(on, add, extra...);
}

void UIEventListener::OnHover(bool isOver) { TestAndCall(onHover, addHover, isOver); }
void UIEventListener::OnPress(bool isPressed) { TestAndCall(onPress, addPress, isPressed); }
void UIEventListener::OnClick() { TestAndCall(onClick, addClick); }
void UIEventListener::OnDoubleClick() { TestAndCall(onDoubleClick, addDoubleClick); }
void UIEventListener::OnSelect(bool isSelected) { TestAndCall(onSelect, addSelect, isSelected); }
void UIEventListener::OnTooltip(bool show) { TestAndCall(onTooltip, addTooltip, show); }
void UIEventListener::OnScroll(float delta) { TestAndCall(onScroll, addScroll, delta); }
// A drag that has begun can thus be followed to its end even if a delegate disables the collider
// on the way.
void UIEventListener::OnDragStart() { Call(onDragStart, addDragStart); }
void UIEventListener::OnDrag(Vector2 delta) { Call(onDrag, addDrag, delta); }
void UIEventListener::OnDragEnd() { Call(onDragEnd, addDragEnd); }
void UIEventListener::OnDragOver() { TestAndCall(onDragOver, addDragOver); }
void UIEventListener::OnDragOut() { TestAndCall(onDragOut, addDragOut); }
void UIEventListener::OnDrop(Handle<SceneObject> dropped) { TestAndCall(onDrop, addDrop, dropped); }
void UIEventListener::OnKey(KeyCode key) { TestAndCall(onKey, addKey, key); }
void UIEventListener::OnChange() { TestAndCall(onChange, addChange); }
void UIEventListener::OnSubmit() { TestAndCall(onSubmit, addSubmit); }

}  // namespace motte
