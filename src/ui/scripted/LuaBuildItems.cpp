#include "ui/scripted/LuaBuildItems.h"

#include "app/script/GameGlobalData.h"
#include "ui/toolkit/events/UICamera.h"
#include "worldmap/city/SceneMove.h"

namespace motte {

void LuaBuildItems::ForwardPointer(std::string_view function) {
  if (UICamera::isOverUI() || SceneMove::isTouchTwo) return;
  if (GameGlobalData::instance().getLuaData("CityData.isMove") == Value(true)) return;
  if (const Ref<LuaTable> table = luaTable()) table->CallMethod(function, *this);
}

}  // namespace motte
