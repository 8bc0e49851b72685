/*
 * Turns presses and drags, on the bar's own object or on a separate thumb, into shares of the
 * track for Grab and DragTo, which subclasses can override.
 */
#include "ui/toolkit/controls/UISlider.h"

#include "host/physics/Collider.h"
#include "ui/toolkit/events/UIEventListener.h"

namespace motte {

void UISlider::OnFirstFrame() {
  UIProgressBar::OnFirstFrame();
  // A thumb that is this very object gets no listener, since its events arrive here already and
  // would be handled twice.
  if (!thumb || thumb.get() == &transform() || !thumb->GetComponent<Collider>()) return;
  UIEventListener& listener = UIEventListener::Get(thumb->sceneObject());
  UIEventListener::Append(listener.onPress,
                          {this, [this](Handle<SceneObject>, bool isPressed) { OnPress(isPressed); }});
  UIEventListener::Append(listener.onDrag, {this, [this](Handle<SceneObject>, Vector2 delta) { OnDrag(delta); }});
}

void UISlider::OnPress(bool isPressed) {
  if (!enabled()) return;
  if (!isPressed) return onDragFinished();
  if (const std::optional<float> share = pointerShare()) Grab(*share);
}

void UISlider::OnDrag(Vector2 /*delta*/) {
  const std::optional<float> share = pointerShare();
  if (share && enabled()) DragTo(*share);
}

}  // namespace motte
