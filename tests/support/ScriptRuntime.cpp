/*
 * Starts the Lua runtime on script texts held in memory and hands its main state to `Script`. The
 * loader has to be in place before the runtime starts, and the main table has to be set before its
 * functions are cached.
 */
#include "support/ScriptRuntime.h"

#include "lib/script/GameGlobalData.h"
#include "lib/script/LuaRuntime.h"
#include "support/Frames.h"
#include "support/LuaTexts.h"

namespace motte::test {
namespace {

constexpr const char* kEntryPath = "LuaScript/GameLuaMain.lua";

Ref<LuaState> StartRuntime(ScriptRuntime::Files files) {
  // `emplace` keeps an entry that is already there, so a test's own script wins over the default.
  files.emplace(kEntryPath, kLuaMainTable);
  files.emplace("LuaScript/Datas/GameLuaGlobalData.lua", kLuaGlobalData);
  LuaSvr::loaderDelegate = [files](const std::string& path) {
    const auto found = files.find(path);
    return found == files.end() ? std::nullopt : std::optional(found->second);
  };

  LuaRuntime::DestoryLua();
  LuaRuntime::InitLua({});
  while (LuaRuntime::isInitLua()) RunFrames(1, 0);
  LuaRuntime::mainTable = LuaRuntime::luaSvr->StartOrThrow(kEntryPath).As<LuaTable>();
  GameGlobalData::instance().initLuaData();
  LuaRuntime::CacheMainFunctions();
  return &LuaRuntime::luaSvr->mainState();
}

}  // namespace

ScriptRuntime::ScriptRuntime(Files files) : Script(StartRuntime(std::move(files))) {}

}  // namespace motte::test
