/*
 * Starts and ends the Lua runtime, and keeps the script tables and functions that C++ calls in
 * static slots shared by all callers. `InitLua` returns at once and finishes in a callback.
 * `CacheMainFunctions` needs `mainTable` to be set before it can fill the per-frame slots, and
 * `DestoryLua` empties them before it closes the state. The update-list helpers hand a script
 * function on only while its runtime is alive.
 */
#include "app/script/LuaManager.h"

#include "app/script/GameGlobalData.h"
#include "host/core/Error.h"
#include "host/core/Settings.h"
#include "host/scene/Clock.h"
#include "host/scene/SceneObject.h"
#include "resources/paths/Scrambling.h"

namespace motte {
namespace {

// `CacheMainFunctions` and `DestoryLua` walk this same list, so a slot added here is both filled
// and emptied.
constexpr std::pair<std::string_view, Ref<LuaFunction>*> kMainFunctions[] = {
    {"Update", &LuaManager::mainUpdate},
    {"FixedUpdate", &LuaManager::mainFixUpdate},
    {"LateUpdate", &LuaManager::mainLateUpdate},
    {"AddUpdateFun", &LuaManager::addLuaUpdate},
    {"RemoveUpdateFun", &LuaManager::removeLuaUpdate},
    {"AddFixedUpdateFun", &LuaManager::addLuaFixedUpdate},
    {"RemoveFixedUpdateFun", &LuaManager::removeLuaFixedUpdate},
    {"AddLateUpdateFun", &LuaManager::addLuaLateUpdate},
    {"RemoveLateUpdateFun", &LuaManager::removeLuaLateUpdate},
};

/// None unless the main table's function gives a table.
Ref<LuaTable> TableFrom(std::string_view function) {
  // `mainTable` must be set; both callers test it first.
  const Ref<LuaFunction> maker = LuaManager::mainTable->GetFunction(function);
  if (!maker) throw Error("The main table has no function " + std::string(function));
  return maker->Call().As<LuaTable>();
}

/// A function of an earlier runtime means nothing to the present main script.
bool CanList(const Ref<LuaFunction>& lister, const Ref<LuaFunction>& function) {
  return lister && function && function->isAlive();
}

}  // namespace

void LuaManager::InitLua(Action onInit) {
  _isInitLua = true;
  luaSvr = New<LuaSvr>();
  luaSvr->init([](int progress) { initLuaProgress = progress; },
               [onInit = std::move(onInit)] {
                 _luaGameObj = SceneObject::Find(LuaSvr::kProxyName);
                 // Cleared before `onInit` runs, so that code called from there already sees the
                 // runtime as ready.
                 _isInitLua = false;
                 onInit();
               });
}

void LuaManager::DestoryLua() {
  // Script values are let go while the state that they belong to is still open; `Close` comes
  // after.
  for (const auto& [name, slot] : kMainFunctions) *slot = nullptr;
  destoryCommonRes = _cjsonFormatFun = _cjsonFun = nullptr;
  GameGlobalData::instance().DisposeLuaData();
  gamePublicManger = mainTable = nullptr;

  if (luaSvr) {
    luaSvr->mainState().Close();
    LuaSvr::ClearFileBuff();
    // A runtime that is still binding has not handed its object over.
    if (!_luaGameObj) _luaGameObj = SceneObject::Find(LuaSvr::kProxyName);
  }
  if (_luaGameObj) _luaGameObj->Destroy();
  _luaGameObj = nullptr;
  luaSvr = nullptr;
}

void LuaManager::CacheMainFunctions() {
  for (const auto& [name, slot] : kMainFunctions) *slot = mainTable->GetFunction(name);
}

void LuaManager::AddToUpdates(const Ref<LuaFunction>& add, const Ref<LuaFunction>& function,
                              const Ref<LuaTable>& owner) {
  if (CanList(add, function)) add->Call(function, owner);
}

void LuaManager::RemoveByTable(const Ref<LuaFunction>& remove, const Ref<LuaFunction>& function,
                               const Ref<LuaTable>& owner) {
  if (CanList(remove, function)) remove->Call(owner);
}

void LuaManager::RemoveByFunction(const Ref<LuaFunction>& remove, const Ref<LuaFunction>& function,
                                  const Ref<LuaTable>& owner) {
  if (CanList(remove, function)) remove->Call(function, owner);
}

int LuaManager::LUA_CODE() {
  // An assigned key wins even when it is 0, since the optional tells "none assigned" from zero.
  // Without one, the setting is read anew at each call.
  return _luaCode ? *_luaCode : Settings::Integer(Scrambling::kKeySetting, Scrambling::kDefaultKey);
}

float LuaManager::GetStartupCost() { return static_cast<float>(Clock::realTime()) - startupTime; }

Ref<LuaTable> LuaManager::GetLuaGamePublicManager() {
  if (!mainTable) return {};
  // Kept until `DestoryLua`. If the main table's function gives no table, the slot stays null and
  // the next call asks again.
  if (!gamePublicManger) gamePublicManger = TableFrom("GetGamePublicManager");
  return gamePublicManger;
}

Ref<LuaFunction> LuaManager::GetParseJsonByCJson() {
  // The first call needs `mainTable`; later ones use the kept function.
  if (!_cjsonFun) _cjsonFun = mainTable->GetFunction("ParseJsonByCJson");
  return _cjsonFun;
}

Ref<LuaTable> LuaManager::CreatLuaTable() { return mainTable && luaSvr ? luaSvr->mainState().NewTable() : nullptr; }

Ref<LuaTable> LuaManager::CreatLuaArray() { return mainTable ? TableFrom("CreatLuaArray") : nullptr; }

}  // namespace motte
