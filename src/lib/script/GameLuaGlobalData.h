#pragma once

#include "host/script/LuaTable.h"

namespace motte {

/// Holds the table of the global-data script: the scripts' shared data and their services.
class GameLuaGlobalData : public Object {
 public:
  /// Starts the script. Throws `Error` when it gives something other than a table or nothing.
  GameLuaGlobalData();
  void Dispose() { _gameLuaData = nullptr; }

  /// Follows a dotted path through Lua tables, hash tables and public fields; none as soon as a step gives none. A
  /// list, or an object without the field, throws `Error`.
  Value getLuaData(std::string_view dataSrc) const;
  /// Calls `table:funName(parms...)` on the table at that path. Throws `Error` when either is missing.
  Value callLuaFun(std::string_view tablePath, std::string_view funName, std::span<const Value> parms) const;

 private:
  Ref<LuaTable> _gameLuaData;
};

}  // namespace motte
