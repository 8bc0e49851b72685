#pragma once

#include "host/canvas/PointerEvent.h"
#include "host/core/Callback.h"
#include "host/scene/Component.h"

namespace motte::inline host {

/// Passes the pointer's events over its object to functions. It takes only the kinds that have one, so the others go
/// on to the objects above.
class PointerListener final : public Component, public PointerHandler {
 public:
  using Listener = Callback<void(Ref<PointerEvent>)>;

  /// Its object's, which is added when there is none.
  static Handle<PointerListener> Get(SceneObject& object);

  bool Takes(PointerEventKind kind) const override;
  void OnPointerEvent(PointerEventKind kind, PointerEvent& event) override;

  Listener onPointerDown, onPointerUp, onPointerClick, onBeginDrag, onDrag, onEndDrag;

 private:
  const Listener& ListenerOf(PointerEventKind kind) const;
};

}  // namespace motte::inline host
