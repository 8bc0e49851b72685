#pragma once

#include "host/core/OrderedMap.h"
#include "host/script/LuaState.h"

namespace motte {

/// The native libraries that scripts can `require`.
class Lua3rdDLL {
 public:
  using Libraries = OrderedMap<std::string, LuaState::LibraryOpener>;

  /// The framework's own, and those marked with a `LualibRegAttribute`. Throws `Error` for a name that comes twice.
  static Libraries DLLRegFuncs();
  /// Puts them into the state's preload table.
  static void open(LuaState& state);
};

/// Offers one more native library. Define it at namespace scope, beside the library's opener.
struct LualibRegAttribute {
  LualibRegAttribute(std::string name, LuaState::LibraryOpener function);

  std::string luaName;
  LuaState::LibraryOpener opener;
};

struct CjsonLib {
  static void Reg(Lua3rdDLL::Libraries& libraries) { libraries.Add("cjson", LuaState::cjsonOpener()); }
};

struct LuasocketLib {
  /// Scripts get no sockets, not even for debugging.
  static void Reg(Lua3rdDLL::Libraries& /*libraries*/) {}
};

}  // namespace motte
