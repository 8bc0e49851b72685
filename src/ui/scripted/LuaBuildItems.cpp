/*
 * Turns one pointer event into a call of the named table function with this item, after checks
 * that each drop the event silently.
 */
#include "ui/scripted/LuaBuildItems.h"

#include "lib/script/GameGlobalData.h"
#include "ui/toolkit/events/UICamera.h"

namespace motte {

void LuaBuildItems::ForwardPointer(std::string_view function) {
  if (UICamera::isOverUI() || isMovingWithFingers()) return;
  // Only a stored value equal to true blocks the event.
  if (GameGlobalData::instance().getLuaData("CityData.isMove") == Value(true)) return;
  if (const Ref<LuaTable> table = luaTable()) table->CallMethod(function, *this);
}

}  // namespace motte
