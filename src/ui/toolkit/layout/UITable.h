#pragma once

#include "ui/toolkit/layout/UILayout.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace motte {

/// Places the children in rows and columns that are as large as their largest child's widgets.
class UITable : public UILayout {
 public:
  enum class Direction { Down, Up };

  /// 0 means one row.
  int columns = 0;
  Direction direction = Direction::Down;
  /// On each side of each cell.
  Vector2 padding;
  /// The point of the table that lies at the object's origin.
  UIWidget::Pivot pivot = UIWidget::Pivot::TopLeft;
  /// Where a child sits in a cell that is larger than it.
  UIWidget::Pivot cellAlignment = UIWidget::Pivot::TopLeft;

 protected:
  void Arrange(const Children& children) override;
};

}  // namespace motte
