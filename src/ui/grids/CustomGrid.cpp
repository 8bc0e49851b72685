/*
 * Sets `VirtualGrid` up for a vertical list and adds what only that list does on removal, on new
 * data and when no scroll view is found.
 */
#include "ui/grids/CustomGrid.h"

#include <fmt/format.h>

#include "host/core/Error.h"
#include "lib/logging/LogManager.h"
#include "ui/toolkit/panels/UIPanel.h"

namespace motte {

// The records count y downwards while the scene's y grows upwards, hence the direction of -1.
CustomGrid::CustomGrid()
    : VirtualGrid({.component = &Vector3::y,
                   .direction = -1,
                   .position = &CustomGridPosVO::y,
                   .length = &CustomGridPosVO::height,
                   .startMarker = "top",
                   .endMarker = "bottom",
                   .refusesRepeats = false}) {}

void CustomGrid::RemoveItem(const Items& items) {
  // Without the handler the whole call does nothing, the base's part included.
  if (_funMap->Get("RemoveItem").isNone()) return;
  VirtualGrid::RemoveItem(items);
  // The data go last, so the base's removal still finds them on the items.
  for (const Handle<CustomGridItem>& item : items) {
    if (item) item->data = {};
  }
}

void CustomGrid::SetAllItemData(const Items& items, const Values& data, const Values& tables) {
  totalItemCount = static_cast<int>(items.size());
  VirtualGrid::SetAllItemData(items, data, tables);
}

float CustomGrid::DistanceBetween(const Bounds& content, const UIPanel& view) const {
  // With a content top at 30, a softness of 10 and a view top at 20 the distance is 20, or 10 when
  // the panel does not clip.
  return content.max().y + (view.clips() ? view.clipSoftness.y : 0) - view.localRect().yMax();
}

void CustomGrid::OnScrollViewMissing() {
  const Handle<SceneObject> holder = grandparent();
  const Error reason(holder ? "The grid's grandparent has no UIScrollView" : "The grid has no grandparent");
  LogManager::instance().LogWarning(fmt::format("CustomGrid:Start scrollView == null parentName:{},{}",
                                                holder ? holder->name : "null", MessageAndTrace(reason)));
}

}  // namespace motte
