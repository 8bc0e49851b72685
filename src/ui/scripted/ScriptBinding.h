#pragma once

#include "host/core/List.h"
#include "host/script/LuaTable.h"

namespace motte {

/// What scripted windows and items share: the script and the parameters that their template names.
class ScriptBinding {
 public:
  /// Counts from 0. Empty beyond `paramsLen` or the end of the list; a negative index throws `Error`.
  std::string GetParamsIndex(int index) const;

  /// The resource path of the script that gives the table: as the result of its "main" or, without one, as its own.
  std::string luaPath;
  int paramsLen = 0;
  Ref<List<std::string>> parmasList = New<List<std::string>>();

 protected:
  /// Whether there is a script, and a runtime to run it.
  bool CanRunScript() const;
};

}  // namespace motte
