#pragma once

#include <optional>

#include "ui/toolkit/layout/UILayout.h"

namespace motte {

/// Places the children in a row or a column, at the sizes that it is told.
class UITableSimple : public UILayout {
 public:
  /// All but `Horizontal` make a column.
  enum class Arrangement { Horizontal, Vertical, CellSnap };

  /// Does nothing at all without a size list.
  void Reposition() override;
  /// It counts from the next layout on.
  void SetSizeList(std::optional<std::vector<float>> sizes) { sizeList = std::move(sizes); }

  Arrangement arrangement = Arrangement::Horizontal;
  /// In layout order. Children beyond its end stay where they are.
  std::optional<std::vector<float>> sizeList;
  /// The gap after each child.
  float Tag = 0;
  /// The sum of the sizes that were last used, without the gaps.
  float totalSize = 0;

 protected:
  void Arrange(const Children& children) override;
};

}  // namespace motte
