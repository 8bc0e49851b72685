#include "host/core/Describe.h"
#include "ui/toolkit/layout/UIGrid.h"
#include "ui/toolkit/layout/UITable.h"

namespace motte {

void DescribeUiToolkitLayout(Types& types) {
  using Sorting = UILayout::Sorting;
  types.Enum<Sorting>("UILayout.Sorting", {{"None", Sorting::None},
                                           {"Alphabetic", Sorting::Alphabetic},
                                           {"Horizontal", Sorting::Horizontal},
                                           {"Vertical", Sorting::Vertical},
                                           {"Custom", Sorting::Custom}});
  types.Class<UILayout, Component>("UILayout")
      .Field("sorting", &UILayout::sorting, kScript | kStored)
      .Field("hideInactive", &UILayout::hideInactive, kScript | kStored)
      .Field("keepWithinPanel", &UILayout::keepWithinPanel, kScript | kStored)
      .Method("GetChildList", &UILayout::GetChildList)
      .Method("Reposition", &UILayout::Reposition)
      .Field("onReposition", &UILayout::onReposition, kScript | kWriteOnly)
      .Field("onCustomSort", &UILayout::onCustomSort, kScript | kWriteOnly)
      .Property("repositionNow", nullptr, &UILayout::SetRepositionNow);

  using Arrangement = UIGrid::Arrangement;
  types.Enum<Arrangement>("UIGrid.Arrangement", {{"Horizontal", Arrangement::Horizontal},
                                                 {"Vertical", Arrangement::Vertical},
                                                 {"CellSnap", Arrangement::CellSnap}});
  types.Class<UIGrid, UILayout>("UIGrid")
      .Field("arrangement", &UIGrid::arrangement, kScript | kStored)
      .Field("maxPerLine", &UIGrid::maxPerLine, kScript | kStored)
      .Field("cellWidth", &UIGrid::cellWidth, kScript | kStored)
      .Field("cellHeight", &UIGrid::cellHeight, kScript | kStored)
      .Field("pivot", &UIGrid::pivot, kScript | kStored);

  using Direction = UITable::Direction;
  types.Enum<Direction>("UITable.Direction", {{"Down", Direction::Down}, {"Up", Direction::Up}});
  types.Class<UITable, UILayout>("UITable")
      .Field("columns", &UITable::columns, kScript | kStored)
      .Field("direction", &UITable::direction, kScript | kStored)
      .Field("padding", &UITable::padding, kScript | kStored)
      .Field("pivot", &UITable::pivot, kScript | kStored)
      .Field("cellAlignment", &UITable::cellAlignment, kScript | kStored);
}

}  // namespace motte
