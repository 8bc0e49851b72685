/*
 * Gathers the openers of native libraries and preloads them into a Lua state. Constructing a
 * LualibRegAttribute copies it into one shared list, which DLLRegFuncs reads afresh at each call,
 * so a mark must exist before open runs.
 */
#include "lib/script/Lua3rdDLL.h"

#include "host/core/Error.h"
#include "lib/script/LuaRuntime.h"

namespace motte {

using Marks = std::vector<LualibRegAttribute>;

LualibRegAttribute::LualibRegAttribute(std::string name, LuaState::LibraryOpener function)
    : luaName(std::move(name)), opener(function) {
  Singleton<Marks>().push_back(*this);
}

Lua3rdDLL::Libraries Lua3rdDLL::DLLRegFuncs() {
  Libraries libraries;
  if (LuaRuntime::IsLuaDebug()) LuasocketLib::Reg(libraries);
  CjsonLib::Reg(libraries);
  for (const LualibRegAttribute& mark : Singleton<Marks>()) {
    // The framework's own names are in already, so a mark named cjson throws too.
    if (!libraries.Add(mark.luaName, mark.opener)) throw Error("Two Lua libraries are named " + mark.luaName);
  }
  return libraries;
}

void Lua3rdDLL::open(LuaState& state) {
  for (const auto& [name, opener] : DLLRegFuncs()) state.Preload(name, opener);
}

}  // namespace motte
