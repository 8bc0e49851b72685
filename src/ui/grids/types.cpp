/*
 * Registers the grid and table classes for the scripts, pairing each script name with a pointer to
 * the C++ member behind it. `DescribeUiGrids` is the entry point: items and their records come
 * first, then the lists, then the table. The strings are the contract with the scripts, so a C++
 * member can be renamed behind its string, but a changed string breaks the scripts that use it.
 */
#include "host/core/Describe.h"
#include "ui/grids/CustomGrid.h"
#include "ui/grids/HorizonGrid.h"
#include "ui/grids/UITableSimple.h"

namespace motte {
namespace {

void DescribeItems(Types& types) {
  // `RecordOf` reads `itemWidth` and `itemHeight` right after `CalSize`. `data` and `posTable` are
  // written anew by each layout for the items in the window, so a value that a script sets there
  // lasts only until then.
  types.Class<CustomGridItem, PoolGameObjectData>("GameFrameWork.CustomGridItem")
      .Method("GetTrans", &CustomGridItem::GetTrans)
      .Method("CalSize", &CustomGridItem::CalSize)
      .Method("Refresh", &CustomGridItem::Refresh)
      .Method("GetData", &CustomGridItem::GetData)
      .Field("itemHeight", &CustomGridItem::itemHeight, kScriptStored)
      .Field("itemWidth", &CustomGridItem::itemWidth, kScriptStored)
      .Field("itemName", &CustomGridItem::itemName, kScriptStored)
      .Field("data", &CustomGridItem::data)
      .Field("addInfo", &CustomGridItem::addInfo)
      .Field("posTable", &CustomGridItem::posTable);

  types.Class<CustomGridPosVO, PoolData>("GameFrameWork.CustomGridPosVO")
      .Constructor<>()
      .Method("InitTable", &CustomGridPosVO::InitTable)
      .Field("x", &CustomGridPosVO::x)
      .Field("y", &CustomGridPosVO::y)
      .Field("width", &CustomGridPosVO::width)
      .Field("height", &CustomGridPosVO::height)
      .Field("index", &CustomGridPosVO::index)
      .Property("luaTable", &CustomGridPosVO::luaTable);
}

// The base comes first, and both grids name it as their parent, so its methods are not repeated
// for them.
void DescribeLists(Types& types) {
  // A pointer to a virtual method calls the override, so `RemoveItem` and `SetAllItemData` act as
  // the object's own class defines them. A member pointer carries no default arguments, hence
  // `Defaults(true)`, which must match `end = true` in the header.
  types.Class<VirtualGrid, Component>("GameFrameWork.VirtualGrid")
      .Unlisted()
      .Method("RegisterMethod", &VirtualGrid::RegisterMethod)
      .Method("initGameObjGrid", &VirtualGrid::initGameObjGrid)
      .Method("SetDestroyInfo", &VirtualGrid::SetDestroyInfo)
      .Method("SetData", &VirtualGrid::SetData)
      .Defaults(true)
      .Method("ClearData", &VirtualGrid::ClearData)
      .Method("ResetSize", &VirtualGrid::ResetSize)
      .Method("UpdateItem", &VirtualGrid::UpdateItem)
      .Method("RemoveItem", &VirtualGrid::RemoveItem)
      .Method("SetAllItemData", &VirtualGrid::SetAllItemData)
      .Method("RefreshAllItem", &VirtualGrid::RefreshAllItem)
      .Method("RemoveFromStage", &VirtualGrid::RemoveFromStage)
      .Method("GetScrollViewInfo", &VirtualGrid::GetScrollViewInfo)
      .Method("GetPosListByLua", &VirtualGrid::GetPosListByLua)
      .Field("moreItem", &VirtualGrid::moreItem, kScriptStored);

  // The names keep the exact spelling of the members, `getBttomY` included, since the strings are
  // what a script has to write.
  types.Class<CustomGrid, VirtualGrid>("GameFrameWork.CustomGrid")
      .Method("GetPanelPosY", &CustomGrid::GetPanelPosY)
      .Method("GetCurrentDistance", &CustomGrid::GetCurrentDistance)
      .Method("CheckInBottom", &CustomGrid::CheckInBottom)
      .Method("ToCustomLuaTable", &CustomGrid::ToCustomLuaTable)
      .Field("itemMinHeight", &CustomGrid::itemMinHeight, kScriptStored)
      .Field("fixedHeight", &CustomGrid::fixedHeight, kScriptStored)
      .Field("totalItemCount", &CustomGrid::totalItemCount)
      .Property("dataList", &CustomGrid::dataList)
      .Property("getBttomY", &CustomGrid::getBttomY)
      .Property("GetIsAwake", &CustomGrid::GetIsAwake);

  types.Class<HorizonGrid, VirtualGrid>("GameFrameWork.HorizonGrid")
      .Method("GetPanelPosX", &HorizonGrid::GetPanelPosX)
      .Field("itemMinWidth", &HorizonGrid::itemMinWidth, kScriptStored)
      .Field("fixedWidth", &HorizonGrid::fixedWidth, kScriptStored)
      .Field("fixedScroll", &HorizonGrid::fixedScroll, kScriptStored);
}

}  // namespace

void DescribeUiGrids(Types& types) {
  DescribeItems(types);
  DescribeLists(types);

  using Arrangement = UITableSimple::Arrangement;
  // The names are listed by hand, so a new enumerator needs an entry here before scripts can name
  // it.
  types.Enum<Arrangement>("GameFrameWork.UITableSimple.Arrangement", {{"Horizontal", Arrangement::Horizontal},
                                                                      {"Vertical", Arrangement::Vertical},
                                                                      {"CellSnap", Arrangement::CellSnap}});
  types.Class<UITableSimple, UILayout>("GameFrameWork.UITableSimple")
      .Method("SetSizeList", &UITableSimple::SetSizeList)
      .Field("arrangement", &UITableSimple::arrangement, kScriptStored)
      .Field("sizeList", &UITableSimple::sizeList, kScriptStored)
      .Field("Tag", &UITableSimple::Tag, kScriptStored)
      .Field("totalSize", &UITableSimple::totalSize);
}

}  // namespace motte
