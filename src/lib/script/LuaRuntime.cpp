/*
 * Holds the link between the framework and the running scripts as static state. InitLua creates
 * the runtime and waits for its classes to be bound; once mainTable is set, CacheMainFunctions
 * fills the slots that the update helpers are given. Other script functions and tables are fetched
 * on first use and then kept. DestoryLua empties all of these before another InitLua can start
 * afresh.
 */
#include "lib/script/LuaRuntime.h"

#include <fmt/format.h>

#include "host/core/Error.h"
#include "host/core/Log.h"
#include "host/scene/SceneObject.h"
#include "lib/logging/LogManager.h"
#include "lib/script/GameGlobalData.h"

namespace motte {
namespace {

// Pairs a name in the main table with the slot that caches it. CacheMainFunctions and DestoryLua
// both loop over these rows, so a new row is filled and cleared without further code.
constexpr std::pair<std::string_view, Ref<LuaFunction>*> kMainFunctions[] = {
    {"Update", &LuaRuntime::mainUpdate},
    {"FixedUpdate", &LuaRuntime::mainFixUpdate},
    {"LateUpdate", &LuaRuntime::mainLateUpdate},
    {"AddUpdateFun", &LuaRuntime::addLuaUpdate},
    {"RemoveUpdateFun", &LuaRuntime::removeLuaUpdate},
    {"AddFixedUpdateFun", &LuaRuntime::addLuaFixedUpdate},
    {"RemoveFixedUpdateFun", &LuaRuntime::removeLuaFixedUpdate},
    {"AddLateUpdateFun", &LuaRuntime::addLuaLateUpdate},
    {"RemoveLateUpdateFun", &LuaRuntime::removeLuaLateUpdate},
};

/// None unless the main table's function gives a table.
Ref<LuaTable> TableFrom(std::string_view function) {
  const Ref<LuaFunction> maker = LuaRuntime::mainTable->GetFunction(function);
  if (!maker) throw Error("The main table has no function " + std::string(function));
  return maker->Call().As<LuaTable>();
}

/// A function of an earlier runtime means nothing to the present main script.
bool CanList(const Ref<LuaFunction>& lister, const Ref<LuaFunction>& function) {
  return lister && function && function->isAlive();
}

}  // namespace

void LuaRuntime::InitLua(Action onInit) {
  _isInitLua = true;
  luaSvr = New<LuaSvr>();
  luaSvr->init([](int progress) { initLuaProgress = progress; },
               [onInit = std::move(onInit)] {
                 // The proxy is looked up before onInit, and the flag falls before it too, so code
                 // called from there already sees a runtime that is ready.
                 _luaGameObj = SceneObject::Find(LuaSvr::kProxyName);
                 _isInitLua = false;
                 onInit();
               });
}

void LuaRuntime::DestoryLua() {
  // The cached script values are let go before the state closes, so that none of these slots still
  // refers to a closed state.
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

void LuaRuntime::CacheMainFunctions() {
  for (const auto& [name, slot] : kMainFunctions) *slot = mainTable->GetFunction(name);
}

void LuaRuntime::AddToUpdates(const Ref<LuaFunction>& add, const Ref<LuaFunction>& function,
                              const Ref<LuaTable>& owner) {
  if (CanList(add, function)) add->Call(function, owner);
}

void LuaRuntime::RemoveByTable(const Ref<LuaFunction>& remove, const Ref<LuaFunction>& function,
                               const Ref<LuaTable>& owner) {
  // The function is tested but not passed on: an empty or dead one stops the removal, although the
  // call names the owner alone.
  if (CanList(remove, function)) remove->Call(owner);
}

void LuaRuntime::RemoveByFunction(const Ref<LuaFunction>& remove, const Ref<LuaFunction>& function,
                                  const Ref<LuaTable>& owner) {
  if (CanList(remove, function)) remove->Call(function, owner);
}

Ref<LuaTable> LuaRuntime::GetLuaGamePublicManager() {
  if (!mainTable) return {};
  // A result that is no table leaves the slot empty, so the next call asks the main script again.
  if (!gamePublicManger) gamePublicManger = TableFrom("GetGamePublicManager");
  return gamePublicManger;
}

Ref<LuaFunction> LuaRuntime::GetParseJsonByCJson() {
  if (!_cjsonFun) _cjsonFun = mainTable->GetFunction("ParseJsonByCJson");
  return _cjsonFun;
}

Ref<LuaTable> LuaRuntime::CreatLuaTable() { return mainTable && luaSvr ? luaSvr->mainState().NewTable() : nullptr; }

Ref<LuaTable> LuaRuntime::CreatLuaArray() { return mainTable ? TableFrom("CreatLuaArray") : nullptr; }

Value LuaRuntime::DecodeWithCJson(std::string_view text) {
  // The text reaches the chunk as its argument and so needs no quoting as Lua source. The compiled
  // chunk serves every later call until DestoryLua drops it.
  if (!_cjsonFormatFun) _cjsonFormatFun = luaSvr->mainState().Compile("return cjson.decode(...)", "cjson");
  return _cjsonFormatFun->CallOrThrow(text);
}

Value LuaRuntime::StringToCJson(std::string_view text) {
  try {
    return DecodeWithCJson(text);
  } catch (const std::exception& failure) {
    LogManager::instance().LogError(fmt::format("StringToCJson 转换错误：{},数据源字符串为:{}", failure.what(), text));
    return {};
  }
}

Value LuaRuntime::ByteToCJson(std::string_view bytes, int length) {
  try {
    // The length is checked before the cut: of 10 bytes, a length of 10 passes, while 11 or -1
    // throws and is logged below.
    if (length < 0 || length > std::ssize(bytes)) throw Error(fmt::format("There are no {} bytes", length));
    return DecodeWithCJson(bytes.substr(0, length));
  } catch (const std::exception& failure) {
    Log::Info(fmt::format("ByteToCJson 转换错误：{}", failure.what()));
    return {};
  }
}

}  // namespace motte
