/*
 * Snaps a scroll view to one of this object's children, measured from the centre of the panel. The
 * end of a drag, or content that came to rest off centre, leads to Recenter, which picks an item
 * and hands it to CenterOn. That starts a spring on the view and records the item, and the record
 * later decides whether a drag moves on by one.
 */
#include "ui/toolkit/controls/UIScrollCenter.h"

#include "ui/toolkit/controls/UIPanelSpring.h"
#include "ui/toolkit/controls/UIScrollView.h"
#include "ui/toolkit/events/UICamera.h"
#include "ui/toolkit/panels/UIPanel.h"

namespace motte {

Handle<UIScrollView> UIScrollCenter::view() const {
  const Handle<UIScrollView> found = sceneObject().GetComponentInParent<UIScrollView>();
  return found && found->panel() ? found : nullptr;
}

void UIScrollCenter::OnFirstFrame() {
  if (!view()) return;
  view()->onDragFinished.Add({this, [this](const Value&) {
                                if (enabled()) Recenter();
                              }});
  // The wheel ends no drag.
  view()->onStoppedMoving.Add({this, [this](const Value&) {
                                 // The spring that CenterOn starts after a drag ends with this
                                 // notification too; the 1 unit of slack keeps that from starting
                                 // another.
                                 if (enabled() && view() &&
                                     (!_centered || Length(OffsetOf(_centered->transform())) > 1))
                                   Recenter();
                               }});
  if (!_centered) Recenter();
}

// The caller must have checked `view()`. With the centre at x = 0, an item at 120 gives -120, as
// the content has to go left.
Vector3 UIScrollCenter::OffsetOf(const Transform& item) const {
  const UIScrollView& scroll = *view();
  const Vector2 offset =
      scroll.panel()->localRect().center() - scroll.transform().InverseTransformPoint(item.position()).xy();
  return {scroll.canMoveHorizontally() ? offset.x : 0, scroll.canMoveVertically() ? offset.y : 0, 0};
}

void UIScrollCenter::Recenter() {
  if (!view()) return;
  const auto nearest = [this](const auto& admits) {
    Handle<Transform> best;
    for (const Handle<Transform>& item : transform().children()) {
      if (!item->sceneObject().activeSelf() || !admits(*item)) continue;
      if (!best || Length(OffsetOf(*item)) < Length(OffsetOf(*best))) best = item;
    }
    return best;
  };

  Handle<Transform> chosen = nearest([](const Transform&) { return true; });
  if (!chosen) return;
  const std::optional<UITouch> touch = UICamera::currentTouch();
  if (touch && touch->dragStarted && nextPageThreshold > 0 && &chosen->sceneObject() == _centered.get()) {
    // The next item is one that the content reaches by going on the way that it was dragged.
    const Vector2 travel =
        touch->totalDelta * Vector2{view()->canMoveHorizontally() ? 1.0F : 0, view()->canMoveVertically() ? 1.0F : 0};
    // After a drag of 50 to the left, an item 100 to the right has the offset -100 and a product
    // of 5000, so it qualifies; one to the left gives -5000.
    const Handle<Transform> next = nearest([&](const Transform& item) { return Dot(OffsetOf(item).xy(), travel) > 0; });
    if (next && Length(travel) > nextPageThreshold) chosen = next;
  }
  CenterOn(*chosen);
}

void UIScrollCenter::CenterOn(Transform& item) {
  if (!view()) return;
  // Halt goes first, since it would switch the new spring off again.
  view()->Halt();
  view()->SpringBy(OffsetOf(item), springStrength).onFinished = {this, [this] { onFinished(); }};
  const Handle<SceneObject> chosen = item.sceneObject();
  // Recorded before the call, so that a listener that reads `centeredObject()` gets the new item.
  if (std::exchange(_centered, chosen) != chosen) onCenter(chosen);
}

}  // namespace motte
