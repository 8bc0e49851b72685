/*
 * Forwards each drag event's movement, and ignores a null event.
 */
#include "sniper/views/InputMono.h"

namespace motte {

void InputMono::OnDrag(const Ref<PointerEvent>& event) const {
  if (event) onDragEvent(event->delta);
}

}  // namespace motte
