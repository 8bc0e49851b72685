/*
 * Looks up template parameters within two limits: with paramsLen 2 and three list entries, index 2
 * gives an empty string.
 */
#include "ui/scripted/ScriptBinding.h"

#include <fmt/format.h>

#include "host/core/Error.h"
#include "lib/script/LuaRuntime.h"

namespace motte {

std::string ScriptBinding::GetParamsIndex(int index) const {
  if (index < 0) throw Error(fmt::format("There is no parameter {}", index));
  return index < paramsLen && parmasList && index < parmasList->Count() ? parmasList->items[index] : "";
}

bool ScriptBinding::CanRunScript() const { return !luaPath.empty() && LuaRuntime::luaSvr; }

}  // namespace motte
