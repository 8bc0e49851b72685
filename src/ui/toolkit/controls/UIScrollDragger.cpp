/*
 * Passes the pointer events of its object on to a scroll view.
 */
#include "ui/toolkit/controls/UIScrollDragger.h"

#include "ui/toolkit/controls/UIScrollView.h"

namespace motte {

Handle<UIScrollView> UIScrollDragger::view() const {
  return scrollView ? scrollView : sceneObject().GetComponentInParent<UIScrollView>();
}

void UIScrollDragger::OnPress(bool isPressed) {
  // The release goes to the view that got the press, even if `scrollView` was changed in between.
  // Without a press there is nothing to release.
  const Handle<UIScrollView> target = isPressed ? _held = view() : std::exchange(_held, nullptr);
  if (target) target->Press(isPressed);
}

void UIScrollDragger::OnDrag(Vector2 /*delta*/) {
  if (_held) _held->Drag();
}

void UIScrollDragger::OnScroll(float delta) {
  if (const Handle<UIScrollView> target = view()) target->Scroll(delta);
}

void UIScrollDragger::OnDisable() { OnPress(false); }

}  // namespace motte
