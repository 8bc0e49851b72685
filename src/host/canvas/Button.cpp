/*
 * Decides whether a button may be clicked and tells its listeners. The pointer's click and a
 * direct `Press` both pass through `IsInteractable`, so a disabled button or a forbidding group
 * stops either.
 */
#include "host/canvas/Button.h"

#include "host/canvas/CanvasGroup.h"
#include "host/scene/SceneObject.h"
#include "host/scene/Transform.h"

namespace motte::inline host {

bool GroupsAllowInteraction(const SceneObject& object) {
  for (const Transform* at = &object.transform(); at; at = at->parentInWalk()) {
    for (const Handle<CanvasGroup>& group : at->sceneObject().GetComponents<CanvasGroup>()) {
      // One enabled group that forbids is enough, however far up; disabled groups do not count.
      if (group->enabled() && !group->interactable) return false;
    }
  }
  return true;
}

bool Button::IsInteractable() const {
  return interactable && isActiveAndEnabled() && GroupsAllowInteraction(sceneObject());
}

void Button::Press() {
  if (IsInteractable() && onClick) onClick->Invoke();
}

void Button::OnPointerEvent(PointerEventKind kind, PointerEvent& /*event*/) {
  if (kind == PointerEventKind::Click) Press();
}

}  // namespace motte::inline host
