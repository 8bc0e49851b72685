#include "ui/scripted/ScriptBinding.h"

#include <fmt/format.h>

#include "app/script/LuaManager.h"
#include "host/core/Error.h"

namespace motte {

std::string ScriptBinding::GetParamsIndex(int index) const {
  if (index < 0) throw Error(fmt::format("There is no parameter {}", index));
  return index < paramsLen && parmasList && index < parmasList->Count() ? parmasList->items[index] : "";
}

bool ScriptBinding::CanRunScript() const { return !luaPath.empty() && LuaManager::luaSvr; }

}  // namespace motte
