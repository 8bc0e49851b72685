#pragma once

#include "host/canvas/CanvasEvent.h"
#include "host/canvas/PointerEvent.h"
#include "host/scene/Component.h"

namespace motte::inline host {

/// Tells `onClick` when the pointer goes down and up on its object, or on an object below it that takes no clicks.
class Button final : public Component, public PointerHandler {
 public:
  /// Whether it takes clicks now: it is enabled on an active object, `interactable`, and so is every group above it.
  bool IsInteractable() const;
  /// Clicks it, as the pointer would.
  void Press();

  bool Takes(PointerEventKind kind) const override { return kind == PointerEventKind::Click; }
  void OnPointerEvent(PointerEventKind kind, PointerEvent& event) override;

  bool interactable = true;
  Ref<ClickEvent> onClick = New<ClickEvent>();
};

/// Whether the groups from the object up let buttons and drop-downs take the pointer.
bool GroupsAllowInteraction(const SceneObject& object);

}  // namespace motte::inline host
