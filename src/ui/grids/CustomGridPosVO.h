#pragma once

#include "host/script/LuaTable.h"
#include "lib/pools/PoolData.h"

namespace motte {

/// Where one datum of a grid lies, mirrored into a script table.
class CustomGridPosVO : public PoolData {
 public:
  void Init() override { Reset(); }
  void Destory() override { Reset(); }
  void RemoveFromMemory() override;

  /// Has the next `DoTable` write the numbers again.
  void InitTable() { _isDirty = true; }
  void DoTable();
  /// The five numbers under their own names, as of the last `InitTable`. Empty without a script runtime, and once the
  /// record is removed from memory.
  Ref<LuaTable> luaTable();

  /// The top left corner inside the list; y grows downwards.
  int x = 0, y = 0;
  int width = 0, height = 0;
  /// The datum's place in the list, from 0.
  int index = 0;

 private:
  void Reset();

  bool _isDirty = false;
  /// Made when it is first read: most rows of a long list are never shown.
  Ref<LuaTable> _luaTable;
};

}  // namespace motte
