#include "ui/scripted/ScriptBinding.h"

#include <fmt/format.h>

#include "app/script/LuaManager.h"
#include "host/core/Error.h"

namespace motte {
namespace {

/// A function of an earlier runtime means nothing to the present main script.
bool CanList(const Ref<LuaFunction>& lister, const Ref<LuaFunction>& function) {
  return lister && function && function->isAlive();
}

}  // namespace

std::string ScriptBinding::GetParamsIndex(int index) const {
  if (index < 0) throw Error(fmt::format("There is no parameter {}", index));
  return index < paramsLen && parmasList && index < parmasList->Count() ? parmasList->items[index] : "";
}

bool ScriptBinding::CanRunScript() const { return !luaPath.empty() && LuaManager::luaSvr; }

void ScriptBinding::AddToUpdates(const Ref<LuaFunction>& add, const Ref<LuaFunction>& function,
                                 const Ref<LuaTable>& table) {
  if (CanList(add, function)) add->Call(function, table);
}

void ScriptBinding::RemoveByTable(const Ref<LuaFunction>& remove, const Ref<LuaFunction>& function,
                                  const Ref<LuaTable>& table) {
  if (CanList(remove, function)) remove->Call(table);
}

void ScriptBinding::RemoveByFunction(const Ref<LuaFunction>& remove, const Ref<LuaFunction>& function,
                                     const Ref<LuaTable>& table) {
  if (CanList(remove, function)) remove->Call(function, table);
}

}  // namespace motte
