/*
 * Runs an item's script on demand and relays the component's life cycle to the table it gives.
 * OnCreate reads the functions into fields once, and the later hooks call those fields through
 * Notify. The three update functions are added to the runtime's lists on enable and taken out
 * again on disable and on destruction.
 */
#include "ui/scripted/LuaItems.h"

#include "host/core/Log.h"
#include "lib/script/LuaRuntime.h"

namespace motte {

Ref<LuaTable> LuaItems::luaTable() {
  // A run that gives no table leaves the field null, so the next call tries again.
  if (!_luaTable && CanRunScript()) {
    LogFailureOf([this] { _luaTable = LuaRuntime::luaSvr->StartComponentScript(std::string(luaPath)).As<LuaTable>(); });
  }
  return _luaTable;
}

void LuaItems::TakeFunctions(const Ref<LuaTable>& table) {
  static constexpr std::pair<Ref<LuaFunction> LuaItems::*, std::string_view> kFunctions[] = {
      {&LuaItems::_luaUpdateFun, "Update"},         {&LuaItems::_luaFixUpdateFun, "FixedUpdate"},
      {&LuaItems::_luaLateUpdateFun, "LateUpdate"}, {&LuaItems::_luaAwake, "Awake"},
      {&LuaItems::_luaStartItem, "StartItem"},      {&LuaItems::_luaOnEnable, "OnEnable"},
      {&LuaItems::_luaOnDisable, "OnDisable"},      {&LuaItems::_luaOnDestroy, "OnDestroy"},
      {&LuaItems::_luaOnLocalize, "OnLocalize"},
  };
  // A null table clears all nine fields, which OnDestroy uses to drop them.
  for (const auto& [field, name] : kFunctions) this->*field = table ? table->Get(name).As<LuaFunction>() : nullptr;
}

void LuaItems::Notify(const Ref<LuaFunction>& function) {
  // The parameter refers to a field of this item, which the called script can clear by destroying
  // the item. The copy keeps the function alive until the call returns.
  if (const Ref<LuaFunction> held = function) held->Call(_luaTable, *this);
}

void LuaItems::OnCreate() {
  LuaSvr::cacheLuaBytes.insert(luaPath);
  TakeFunctions(luaTable());
  Notify(_luaAwake);
}

void LuaItems::OnEnable() {
  Notify(_luaOnEnable);
  // The script may have switched its own item off.
  if (!isActiveAndEnabled()) return;
  LuaRuntime::AddToUpdates(LuaRuntime::addLuaUpdate, _luaUpdateFun, _luaTable);
  LuaRuntime::AddToUpdates(LuaRuntime::addLuaFixedUpdate, _luaFixUpdateFun, _luaTable);
  LuaRuntime::AddToUpdates(LuaRuntime::addLuaLateUpdate, _luaLateUpdateFun, _luaTable);
}

void LuaItems::OnFirstFrame() {
  // Without a table init() is skipped too, so overrides can rely on having one.
  if (!luaTable()) return;
  Notify(_luaStartItem);
  init();
}

void LuaItems::OnDisable() {
  // The updates are taken out before the script hears of it.
  LuaRuntime::RemoveByTable(LuaRuntime::removeLuaUpdate, _luaUpdateFun, _luaTable);
  LuaRuntime::RemoveByTable(LuaRuntime::removeLuaFixedUpdate, _luaFixUpdateFun, _luaTable);
  LuaRuntime::RemoveByTable(LuaRuntime::removeLuaLateUpdate, _luaLateUpdateFun, _luaTable);
  Notify(_luaOnDisable);
}

void LuaItems::OnDestroy() {
  LuaRuntime::RemoveByFunction(LuaRuntime::removeLuaUpdate, _luaUpdateFun, _luaTable);
  LuaRuntime::RemoveByFunction(LuaRuntime::removeLuaFixedUpdate, _luaFixUpdateFun, _luaTable);
  LuaRuntime::RemoveByFunction(LuaRuntime::removeLuaLateUpdate, _luaLateUpdateFun, _luaTable);
  // Saved first, since the next line clears the field. With the fields already empty, a hook set
  // off by this last call does nothing. The table goes last because the call still passes it.
  const Ref<LuaFunction> onDestroy = _luaOnDestroy;
  TakeFunctions(nullptr);
  if (onDestroy) onDestroy->Call(_luaTable);
  _luaTable = nullptr;
}

void LuaItems::TweenEvent(std::string_view eventMsg) {
  if (const Ref<LuaTable> table = luaTable()) table->CallMethod("TweenEvent", eventMsg);
}

void LuaItems::WidgetTweenEvent(const Value& obj, const Value& obj1) {
  if (const Ref<LuaTable> table = luaTable()) table->CallMethod("WidgetTweenEvent", obj, obj1);
}

}  // namespace motte
