#pragma once

#include "host/canvas/PointerEvent.h"
#include "host/core/Callback.h"
#include "host/scene/Component.h"

namespace motte {

/// Passes the drags over its canvas object to a function.
class InputMono : public Component, public PointerHandler {
 public:
  using OnDargEvent = Callback<void(Vector2)>;

  /// Gives `onDragEvent` the event's movement since the previous one, in screen pixels.
  void OnDrag(const Ref<PointerEvent>& event) const;

  bool Takes(PointerEventKind kind) const override { return kind == PointerEventKind::Drag; }
  void OnPointerEvent(PointerEventKind /*kind*/, PointerEvent& event) override { OnDrag(&event); }

  /// Gets each drag's movement, in screen pixels.
  OnDargEvent onDragEvent;
};

}  // namespace motte
