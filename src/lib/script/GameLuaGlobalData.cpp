/*
 * Reaches into the table that the global-data script gives. The constructor starts that script
 * through LuaRuntime::luaSvr, which must exist by then. getLuaData walks from the table one member
 * at a time, and callLuaFun falls back on that walk when the direct call by path gives no result.
 */
#include "lib/script/GameLuaGlobalData.h"

#include <fmt/format.h>

#include "host/core/Error.h"
#include "host/core/Hashtable.h"
#include "host/core/List.h"
#include "host/core/Text.h"
#include "lib/script/LuaRuntime.h"
#include "lib/script/ObjectUtil.h"

namespace motte {
namespace {

Value MemberOf(const Value& holder, const std::string& name) {
  if (const auto* table = holder.As<LuaTable>()) return table->Get(name);
  if (const auto* table = holder.As<Hashtable>()) return table->Get(name);
  if (holder.As<ArrayList>()) throw Error("ArrayList不支持.操作");
  return ObjectUtil::GetFiled(holder, name);
}

}  // namespace

GameLuaGlobalData::GameLuaGlobalData()
    : _gameLuaData(FromValue<Ref<LuaTable>>(LuaRuntime::luaSvr->start("LuaScript/Datas/GameLuaGlobalData.lua"))) {}

Value GameLuaGlobalData::getLuaData(std::string_view dataSrc) const {
  Value current = _gameLuaData;
  for (const std::string& name : Text::Split(dataSrc, ".")) {
    if (current.isNone()) break;
    current = MemberOf(current, name);
  }
  return current;
}

Value GameLuaGlobalData::callLuaFun(std::string_view tablePath, std::string_view funName,
                                    std::span<const Value> parms) const {
  if (!_gameLuaData) return {};
  if (std::optional<Value> result = _gameLuaData->InvokeMethodAt(tablePath, funName, parms)) return *std::move(result);

  // This walk can pass through hash tables and object fields, and it lets the error tell a missing
  // table from a missing function.
  const Ref<LuaTable> table = getLuaData(tablePath).As<LuaTable>();
  if (!table) throw Error(fmt::format("The scripts' global data has no table {}", tablePath));
  const Ref<LuaFunction> function = table->GetFunction(funName);
  if (!function) throw Error(fmt::format("The scripts' {} has no function {}", tablePath, funName));

  // The table goes first, as a colon call passes it: parms (1, 2) arrive as (table, 1, 2).
  Values arguments{table};
  arguments.insert(arguments.end(), parms.begin(), parms.end());
  return function->Invoke(arguments);
}

}  // namespace motte
