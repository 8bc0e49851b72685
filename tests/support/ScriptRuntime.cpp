#include "support/ScriptRuntime.h"

#include "app/script/GameGlobalData.h"
#include "app/script/LuaManager.h"
#include "support/Frames.h"

namespace motte::test {
namespace {

constexpr const char* kEntryPath = "LuaScript/GameLuaMain.lua";

constexpr const char* kEntryScript = R"(
  cjson = require "cjson"
  Main = {ParseJsonByCJson = cjson.decode, FormulaByString = function(text) return loadstring("return " .. text)() end}
  Public = {}
  function Main.Start() end
  function Main.GetGamePublicManager() return Public end
  function Main.CreatLuaArray() return {SetContent = function(self, content) self.content = content end} end
  for _, name in ipairs{"Update", "FixedUpdate", "LateUpdate"} do
    local owners = {}
    Main["Add" .. name .. "Fun"] = function(f, owner) owners[owner] = f end
    Main["Remove" .. name .. "Fun"] = function(first, second) owners[second or first] = nil end
    Main[name] = function(...) for owner, f in pairs(owners) do f(owner, ...) end end
  end
  function main() return Main end
)";

constexpr const char* kDataScript = R"(
  local function nothing() end
  Data = {
    BaseDataManager = {getSingleBaseDataByAttr = nothing, getBaseDataLO = nothing,
                       getBaseDataByAttrToCS = function() return ArrayList() end},
    WaitingPanelManager = {Open = nothing, Close = nothing, CloseAll = nothing},
    FlyWordManager = {Show = nothing},
    LoginData = {SetLoginState = nothing},
    ConfirmBoxPanelManager = {OpenNoClose = nothing},
  }
  function main() return Data end
)";

Ref<LuaState> StartRuntime(ScriptRuntime::Files files) {
  files.emplace(kEntryPath, kEntryScript);
  files.emplace("LuaScript/Datas/GameLuaGlobalData.lua", kDataScript);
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
