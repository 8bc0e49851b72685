#include "support/ScriptRuntime.h"

#include "app/script/GameGlobalData.h"
#include "app/script/LuaManager.h"
#include "support/Frames.h"
#include "support/LuaTexts.h"

namespace motte::test {
namespace {

constexpr const char* kEntryPath = "LuaScript/GameLuaMain.lua";

Ref<LuaState> StartRuntime(ScriptRuntime::Files files) {
  files.emplace(kEntryPath, kLuaMainTable);
  files.emplace("LuaScript/Datas/GameLuaGlobalData.lua", kLuaGlobalData);
  LuaSvr::loaderDelegate = [files](const std::string& path) {
    const auto found = files.find(path);
    return found == files.end() ? std::nullopt : std::optional(found->second);
  };

  LuaManager::DestoryLua();
  LuaManager::InitLua({});
  while (LuaManager::isInitLua()) RunFrames(1, 0);
  LuaManager::mainTable = LuaManager::luaSvr->StartOrThrow(kEntryPath).As<LuaTable>();
  GameGlobalData::instance().initLuaData();
  LuaManager::CacheMainFunctions();
  return &LuaManager::luaSvr->mainState();
}

}  // namespace

ScriptRuntime::ScriptRuntime(Files files) : Script(StartRuntime(std::move(files))) {}

}  // namespace motte::test
