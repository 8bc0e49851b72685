#pragma once

#include "ui/toolkit/layout/UILayout.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace motte {

/// Places the children on cells of one size, rightwards and downwards.
class UIGrid : public UILayout {
 public:
  enum class Arrangement {
    Horizontal,
    Vertical,
    CellSnap,  ///< Each child goes to the cell nearest to where it is.
  };

  Arrangement arrangement = Arrangement::Horizontal;
  /// 0 means one line.
  int maxPerLine = 0;
  float cellWidth = 200;
  float cellHeight = 200;
  /// The point of the block of cell positions that lies at the object's origin.
  UIWidget::Pivot pivot = UIWidget::Pivot::TopLeft;

 protected:
  void Arrange(const Children& children) override;
};

}  // namespace motte
