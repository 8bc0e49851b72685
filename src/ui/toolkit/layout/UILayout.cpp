/*
 * Decides which children take part in a layout and in what order, hands them to the subclass's
 * `Arrange`, and then updates the panel and scroll view around them. `_isDue` and the enabled
 * state carry a request to the late frame step: `SetRepositionNow` sets both and `OnLateFrame`
 * clears both, so several requests before that step cost one layout. `Reposition` can also be
 * called directly and then works at once.
 */
#include "ui/toolkit/layout/UILayout.h"

#include <list>

#include "ui/toolkit/controls/UIScrollView.h"
#include "ui/toolkit/panels/UIPanel.h"

namespace motte {
namespace {

/// A list's sort is stable, and stays within its range even when a script's comparison contradicts itself.
void SortBy(UILayout::Children& children, const std::function<bool(Transform&, Transform&)>& isBefore) {
  std::list<Handle<Transform>> sorted(children.begin(), children.end());
  // A script's comparison may destroy a child during the sort, so empty handles count as equal to
  // everything here and are removed afterwards.
  sorted.sort([&](const Handle<Transform>& a, const Handle<Transform>& b) { return a && b && isBefore(*a, *b); });
  sorted.remove_if([](const Handle<Transform>& child) { return !child; });
  children.assign(sorted.begin(), sorted.end());
}

}  // namespace

void UILayout::Sort(Children& children) {
  SortBy(children, [](Transform& a, Transform& b) { return a.sceneObject().name < b.sceneObject().name; });
}

UILayout::Children UILayout::GetChildList() {
  Children children = transform().children();
  if (hideInactive) {
    std::erase_if(children, [](const Handle<Transform>& each) { return !each->sceneObject().activeSelf(); });
  }

  if (sorting == Sorting::Alphabetic) {
    // Named with its class, this call skips an override of `Sort`; the fallback for `Custom` below
    // makes the virtual call.
    UILayout::Sort(children);
  } else if (sorting == Sorting::Horizontal) {
    SortBy(children, [](Transform& a, Transform& b) { return a.localPosition().x < b.localPosition().x; });
  } else if (sorting == Sorting::Vertical) {
    SortBy(children, [](Transform& a, Transform& b) { return a.localPosition().y > b.localPosition().y; });
  } else if (sorting == Sorting::Custom && onCustomSort) {
    SortBy(children, [this](Transform& a, Transform& b) { return onCustomSort(a, b) < 0; });
  } else if (sorting == Sorting::Custom) {
    Sort(children);
  }
  return children;
}

void UILayout::Reposition() {
  // Cleared before the work, so that a request made during `Arrange` or by `onReposition` stays
  // due.
  _isDue = false;
  Arrange(GetChildList());

  if (const Handle<UIPanel> panel = UIPanel::Find(sceneObject())) {
    // This can move the object, so the scroll bars are updated after it.
    if (keepWithinPanel) panel->ConstrainTargetToBounds(transform());
    if (const Handle<UIScrollView> view = panel->GetComponent<UIScrollView>()) view->UpdateScrollbars();
  }
  onReposition();
}

void UILayout::SetRepositionNow(bool now) {
  if (!now) return;
  _isDue = true;
  SetEnabled(true);
}

// Lays out at once instead of waiting for the late step, whether or not anything asked for it.
void UILayout::OnFirstFrame() {
  _isDue = true;
  OnLateFrame();
}

void UILayout::OnLateFrame() {
  // Off first, so that `onReposition` can ask for another layout.
  SetEnabled(false);
  if (std::exchange(_isDue, false)) Reposition();
}

}  // namespace motte
