#include "ui/grids/CustomGridPosVO.h"

#include "lib/script/LuaRuntime.h"

namespace motte {

void CustomGridPosVO::Reset() {
  x = y = width = height = index = 0;
  InitTable();
}

void CustomGridPosVO::RemoveFromMemory() {
  PoolData::RemoveFromMemory();
  Reset();
  _luaTable = nullptr;
}

void CustomGridPosVO::DoTable() {
  const Ref<LuaTable> table = _luaTable;
  if (!table || !std::exchange(_isDirty, false)) return;
  table->Set("x", x);
  table->Set("y", y);
  table->Set("width", width);
  table->Set("height", height);
  table->Set("index", index);
}

Ref<LuaTable> CustomGridPosVO::luaTable() {
  // A record can wait in the pool while the game restarts, and so outlive the state of its table.
  if (!_luaTable || !_luaTable->isAlive()) {
    const bool canMirror = !isRemove() && LuaRuntime::luaSvr && LuaRuntime::luaSvr->mainState().isOpen();
    _luaTable = canMirror ? LuaRuntime::luaSvr->mainState().NewTable() : nullptr;
    InitTable();
  }
  DoTable();
  return _luaTable;
}

}  // namespace motte
