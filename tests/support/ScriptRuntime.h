#pragma once

#include <map>

#include "support/Script.h"

namespace motte::test {

/// The real Lua runtime, started as the boot chain starts it, from texts instead of a package. The main table is the
/// global `Main` and the global data is `Data`; both come with sound defaults for everything the framework calls, so a
/// test only adds what it is about:
///
///     ScriptRuntime lua({{"LuaScript/Win.lua", "function main() return {} end"}});
///     lua.Run("function Data.FlyWordManager:Show(text) shown = text end");
///
/// `Main.Update`, `FixedUpdate` and `LateUpdate` run the functions that were added; nothing calls them by itself.
class ScriptRuntime : public Script {
 public:
  /// Script files by path. They may replace the entry script and the global-data script.
  using Files = std::map<std::string, std::string>;

  explicit ScriptRuntime(Files files = {});
};

}  // namespace motte::test
