#pragma once

#include "ui/grids/VirtualGrid.h"

namespace motte {

/// The horizontal scroll list, which can come to rest on whole pages. An item gets `Destory` each time it leaves the
/// window, and the window is laid out again each time the list has scrolled by the widest datum.
class HorizonGrid : public VirtualGrid {
 public:
  HorizonGrid();

  /// The x of the panel's clip offset.
  float GetPanelPosX() const;

  int itemMinWidth = 20;
  /// Every datum is `itemMinWidth` wide.
  bool fixedWidth = false;
  /// With `fixedWidth`, a drag ends with the left edge of a datum on that of the view. Both must be set by the time the
  /// grid finds its scroll view.
  bool fixedScroll = false;

 private:
  std::optional<int> fixedLength() const override { return fixedWidth ? std::optional(itemMinWidth) : std::nullopt; }
  float scrollStep() const override { return static_cast<float>(fixedLength().value_or(_itemMaxLength)); }
  float DistanceBetween(const Bounds& content, const UIPanel& view) const override;
  void Subscribe(UIScrollView& view) override;
  void Unsubscribe(UIScrollView& view) override;
  void OnInstantiated(SceneObject& copy, const SceneObject& original) override { copy.name = original.name; }
  void OnParked(CustomGridItem& item) override { item.Destory(); }

  void DragFinishedTest(const Value& /*parmSelf*/);
  /// Replaces the glide by a spring to a page.
  void MomentumeMoveHandler(const Value& /*parmSelf*/);

  /// The way of the drag that waits for its page, in pixels.
  Vector2 _totalDelta;
};

}  // namespace motte
