#include "host/core/Describe.h"
#include "ui/toolkit/layout/UIGrid.h"
#include "ui/toolkit/layout/UITable.h"

namespace motte {
namespace {

constexpr unsigned kBoth = kScript | kStored;

}  // namespace

void DescribeUiToolkitLayout(Types& types) {
  using Sorting = UILayout::Sorting;
  types.Enum<Sorting>("UILayout.Sorting", {{"None", Sorting::None},
                                           {"Alphabetic", Sorting::Alphabetic},
                                           {"Horizontal", Sorting::Horizontal},
                                           {"Vertical", Sorting::Vertical},
                                           {"Custom", Sorting::Custom}});
  types.Class<UILayout, Component>("UILayout")
      .Field("sorting", &UILayout::sorting, kBoth)
      .Field("hideInactive", &UILayout::hideInactive, kBoth)
      .Field("keepWithinPanel", &UILayout::keepWithinPanel, kBoth)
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
      .Field("arrangement", &UIGrid::arrangement, kBoth)
      .Field("maxPerLine", &UIGrid::maxPerLine, kBoth)
      .Field("cellWidth", &UIGrid::cellWidth, kBoth)
      .Field("cellHeight", &UIGrid::cellHeight, kBoth)
      .Field("pivot", &UIGrid::pivot, kBoth);

  using Direction = UITable::Direction;
  types.Enum<Direction>("UITable.Direction", {{"Down", Direction::Down}, {"Up", Direction::Up}});
  types.Class<UITable, UILayout>("UITable")
      .Field("columns", &UITable::columns, kBoth)
      .Field("direction", &UITable::direction, kBoth)
      .Field("padding", &UITable::padding, kBoth)
      .Field("pivot", &UITable::pivot, kBoth)
      .Field("cellAlignment", &UITable::cellAlignment, kBoth);
}

}  // namespace motte
