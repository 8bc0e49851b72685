/*
 * Registers the layout base, the grid and the table with the type table, each enum ahead of the
 * class that uses it and the base ahead of its subclasses. The settings are bound as plain
 * members, so a script that changes one must also ask for a layout to see the effect.
 */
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
  // `Reposition` lays out at once, through the virtual method, while `repositionNow` has no getter
  // and only asks for the late step. `onCustomSort` is consulted only while `sorting` is `Custom`,
  // so assigning it alone changes no order. `GetChildList` returns a new list, already filtered
  // and sorted, and moves nothing.
  types.Class<UILayout, Component>("UILayout")
      .Field("sorting", &UILayout::sorting, kScriptStored)
      .Field("hideInactive", &UILayout::hideInactive, kScriptStored)
      .Field("keepWithinPanel", &UILayout::keepWithinPanel, kScriptStored)
      .Method("GetChildList", &UILayout::GetChildList)
      .Method("Reposition", &UILayout::Reposition)
      .Field("onReposition", &UILayout::onReposition, kScript | kWriteOnly)
      .Field("onCustomSort", &UILayout::onCustomSort, kScript | kWriteOnly)
      .Property("repositionNow", nullptr, &UILayout::SetRepositionNow);

  using Arrangement = UIGrid::Arrangement;
  types.Enum<Arrangement>("UIGrid.Arrangement", {{"Horizontal", Arrangement::Horizontal},
                                                 {"Vertical", Arrangement::Vertical},
                                                 {"CellSnap", Arrangement::CellSnap}});
  // Under `CellSnap` neither `maxPerLine` nor `pivot` has an effect, and a cell size of 0 or less
  // leaves the children alone on that axis.
  types.Class<UIGrid, UILayout>("UIGrid")
      .Field("arrangement", &UIGrid::arrangement, kScriptStored)
      .Field("maxPerLine", &UIGrid::maxPerLine, kScriptStored)
      .Field("cellWidth", &UIGrid::cellWidth, kScriptStored)
      .Field("cellHeight", &UIGrid::cellHeight, kScriptStored)
      .Field("pivot", &UIGrid::pivot, kScriptStored);

  using Direction = UITable::Direction;
  types.Enum<Direction>("UITable.Direction", {{"Down", Direction::Down}, {"Up", Direction::Up}});
  // A `columns` value of 0 or less gives one row, and with one row both directions place the
  // children alike.
  types.Class<UITable, UILayout>("UITable")
      .Field("columns", &UITable::columns, kScriptStored)
      .Field("direction", &UITable::direction, kScriptStored)
      .Field("padding", &UITable::padding, kScriptStored)
      .Field("pivot", &UITable::pivot, kScriptStored)
      .Field("cellAlignment", &UITable::cellAlignment, kScriptStored);
}

}  // namespace motte
