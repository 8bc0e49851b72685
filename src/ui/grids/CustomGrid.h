#pragma once

#include "ui/grids/VirtualGrid.h"

namespace motte {

/// The vertical scroll list.
class CustomGrid : public VirtualGrid {
 public:
  CustomGrid();

  /// With a handler "RemoveItem", the items also lose their data afterwards.
  void RemoveItem(const Items& items) override;
  void SetAllItemData(const Items& items, const Values& data, const Values& tables) override;

  // Both give the scroll distance.
  float GetPanelPosY() const { return scrollDistance(); }
  float GetCurrentDistance() const { return scrollDistance(); }
  /// Whether the end of the list is in view.
  bool CheckInBottom() const { return scrollDistance() >= static_cast<float>(_span) - viewLength(); }
  /// Gives the data as they are: script tables always compare by identity.
  Value ToCustomLuaTable(const Value& data) const { return data; }

  /// In display order. Changes to it show at the next layout.
  Ref<ArrayList> dataList() const { return _dataList; }
  /// The y at which the list ends, or the view where that is longer.
  int getBttomY() const { return -_span; }
  bool GetIsAwake() const { return _isAwake; }

  /// The window is laid out again each time the list has scrolled by `moreItem` times this.
  int itemMinHeight = 20;
  /// Every datum is `itemMinHeight` high.
  bool fixedHeight = false;
  /// The size of the last batch that "SetData" got.
  int totalItemCount = 0;

 private:
  std::optional<int> fixedLength() const override { return fixedHeight ? std::optional(itemMinHeight) : std::nullopt; }
  float scrollStep() const override { return static_cast<float>(itemMinHeight) * static_cast<float>(moreItem); }
  float DistanceBetween(const Bounds& content, const UIPanel& view) const override;
  void OnScrollViewMissing() override;
};

}  // namespace motte
