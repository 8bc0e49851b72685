#include "ui/grids/HorizonGrid.h"

#include "ui/toolkit/controls/UIScrollView.h"
#include "ui/toolkit/events/UICamera.h"
#include "ui/toolkit/panels/UIPanel.h"

namespace motte {
namespace {

/// A drag of at most this many pixels turns no page.
constexpr float kShortDrag = 20;
/// The part of a page by which a longer drag must move the row to turn it.
constexpr float kTurningShare = 0.2F;
constexpr float kSnapStrength = 8;

/// `pages` is the scroll distance in pages. A drag to the left leads towards the end of the row.
float PageAfterDrag(float pages, float drag) {
  const float passed = std::floor(pages);
  if (std::abs(drag) <= kShortDrag) return drag < 0 ? passed : std::ceil(pages);
  return pages - passed > (drag < 0 ? kTurningShare : 1 - kTurningShare) ? passed + 1 : passed;
}

}  // namespace

HorizonGrid::HorizonGrid()
    : VirtualGrid({.component = &Vector3::x,
                   .direction = 1,
                   .position = &CustomGridPosVO::x,
                   .length = &CustomGridPosVO::width,
                   .startMarker = "left",
                   .endMarker = "right",
                   .refusesRepeats = true}) {}

float HorizonGrid::GetPanelPosX() const { return _uiPanel ? _uiPanel->clipOffset().x : 0; }

float HorizonGrid::DistanceBetween(const Bounds& content, const UIPanel& view) const {
  return view.localRect().x - content.min().x;
}

void HorizonGrid::Subscribe(UIScrollView& view) {
  VirtualGrid::Subscribe(view);
  if (!fixedWidth || !fixedScroll) return;
  view.onMomentumMove.Add({this, &HorizonGrid::MomentumeMoveHandler});
  view.onDragFinished.Add({this, &HorizonGrid::DragFinishedTest});
}

void HorizonGrid::Unsubscribe(UIScrollView& view) {
  view.onMomentumMove.Remove({this, &HorizonGrid::MomentumeMoveHandler});
  view.onDragFinished.Remove({this, &HorizonGrid::DragFinishedTest});
  VirtualGrid::Unsubscribe(view);
}

void HorizonGrid::DragFinishedTest(const Value& /*parmSelf*/) {
  _totalDelta = UICamera::currentTouch().value_or(UITouch{}).totalDelta;
}

void HorizonGrid::MomentumeMoveHandler(const Value& /*parmSelf*/) {
  if (!_scrollView) return;
  _scrollView->GetmMomentum = {};
  _scrollView->GetmScroll = 0;
  const Vector2 drag = std::exchange(_totalDelta, {});
  if (!_uiPanel || drag == Vector2{} || itemMinWidth <= 0) return;

  const auto pageWidth = static_cast<float>(itemMinWidth);
  const float distance = scrollDistance();
  const float farthest = std::max(_scrollView->bounds().size.x - pageWidth, 0.0F);
  const float target = std::clamp(PageAfterDrag(distance / pageWidth, drag.x) * pageWidth, 0.0F, farthest);
  _scrollView->SpringBy({distance - target, 0, 0}, kSnapStrength);
}

}  // namespace motte
