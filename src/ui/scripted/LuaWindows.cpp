/*
 * Drives a window from its script table. OnCreate runs the script and OnFirstFrame starts the
 * window, then replays the recorded open. After that most hooks run the base class first and then
 * pass through Forward to the items and the window's table. Since any script call can dispose the
 * window, code that follows one checks _luaInstance again or works on a local copy.
 */
#include "ui/scripted/LuaWindows.h"

#include <fmt/format.h>

#include "host/core/Error.h"
#include "host/core/Text.h"
#include "lib/logging/LogManager.h"
#include "lib/script/LuaRuntime.h"
#include "ui/scripted/LuaItems.h"

namespace motte {

template <class... Args>
void LuaWindows::Forward(std::string_view hook, const Args&... arguments) {
  // Does nothing before the script has given a table and after disposal, so the hooks can call it
  // without checking.
  if (!_luaInstance || isDestroyed()) return;
  for (const Handle<LuaItems>& item : sceneObject().GetComponentsInChildren<LuaItems>(Inactive::Include)) {
    // A call to one item can destroy another in the list, so each handle is tested when its turn
    // comes. Reading luaTable() also starts the script of an item that has none yet.
    if (const Ref<LuaTable> table = item ? item->luaTable() : nullptr) table->CallMethod(hook, arguments...);
  }
  // An item may have disposed the window.
  if (const Ref<LuaTable> table = _luaInstance) table->CallMethod(hook, arguments...);
}

void LuaWindows::ForwardOptional(std::string_view hook, const Value& parameter) {
  parameter.isNone() ? Forward(hook) : Forward(hook, parameter);
}

void LuaWindows::OnCreate() {
  Windows::OnCreate();
  // Comes before the script check, so the items are switched on even when the window has no
  // script.
  if (luaItemsAutoActive) {
    for (const Handle<LuaItems>& item : sceneObject().GetComponentsInChildren<LuaItems>(Inactive::Include)) {
      if (item && !item->sceneObject().activeSelf()) item->sceneObject().SetActive(true);
    }
  }
  if (!CanRunScript()) return;

  const Value result = LuaRuntime::luaSvr->StartComponentScript(std::string(luaPath));
  const Ref<LuaTable> table = result.As<LuaTable>();
  // The field is set only after this check, so a failed script leaves the window without a table
  // and later hooks are not forwarded.
  if (!table) throw Error(fmt::format("The window script {} gave {}, not a table", luaPath, result.Describe()));
  _luaInstance = table;
  table->CallMethod("Awake", *this);
}

void LuaWindows::OnFirstFrame() {
  // The local reference keeps the table usable if StartWindow disposes the window and clears the
  // field.
  const Ref<LuaTable> table = _luaInstance;
  if (!table) return;
  const Ref<LuaFunction> start = table->GetFunction("StartWindow");
  if (!start) throw Error(fmt::format("The window script {} has no function StartWindow", luaPath));

  // A missing id only logs a warning: winUpdateId keeps its value and the window still opens.
  if (const Value updateId = start->Call(table, *this); updateId.isNone()) {
    LogManager::instance().LogWarning("窗口打开出现异常 请检查 是否 缺少了窗口打开的参数： luaPath:" + luaPath);
  } else {
    winUpdateId = NumberText::ToInt32(updateId.ToString());
  }
  // The script may have disposed its own window.
  if (!_luaInstance) return;

  // Must come before OpenWins and AddEvent, which do nothing for the script until isStarted() is
  // true.
  _isStart = true;
  _luaUpdateFun = table->GetFunction("Update");
  _luaFixUpdateFun = table->GetFunction("FixedUpdate");
  // Copies, since a hook may open the window again.
  OpenWins(Value(_dataObj), Value(_openParam));
  if (isActiveAndEnabled()) AddEvent();
}

void LuaWindows::InitWins() {
  Windows::InitWins();
  Forward("InitWins");
}

void LuaWindows::OpenWins(const Value& obj, const Value& openParam) {
  // Runs before the start check, so an early open still marks the window alive and records its
  // arguments. Two opens before the first frame, with A and then B, lead to one replay, with B.
  SetAliveTrue();
  _dataObj = obj;
  _openParam = openParam;
  if (!isStarted()) return;
  Windows::OpenWins(obj, openParam);
  Forward("OpenWins", obj, openParam);
}

void LuaWindows::UpdateWins(int updateId, int cmd, const Value& data) {
  if (!isStarted()) return;
  Windows::UpdateWins(updateId, cmd, data);
  Forward("UpdateWins", updateId, cmd, data);
}

void LuaWindows::GUpdateWins(std::string_view updateType, const Value& data) {
  if (!isStarted()) return;
  Windows::GUpdateWins(updateType, data);
  Forward("GUpdateWins", updateType, data);
}

void LuaWindows::AddEvent() {
  if (!isStarted()) return;
  Windows::AddEvent();
  LuaRuntime::AddToUpdates(LuaRuntime::addLuaUpdate, _luaUpdateFun, _luaInstance);
  LuaRuntime::AddToUpdates(LuaRuntime::addLuaFixedUpdate, _luaFixUpdateFun, _luaInstance);
  Forward("AddEvent");
}

void LuaWindows::RemoveEvent() {
  Windows::RemoveEvent();
  // The base class has already removed its events here, with or without a table.
  if (!_luaInstance) return;
  LuaRuntime::RemoveByTable(LuaRuntime::removeLuaUpdate, _luaUpdateFun, _luaInstance);
  LuaRuntime::RemoveByTable(LuaRuntime::removeLuaFixedUpdate, _luaFixUpdateFun, _luaInstance);
  Forward("RemoveEvent");
}

void LuaWindows::DelayRemove(const Value& closeParam) {
  Windows::DelayRemove(closeParam);
  Forward("DelayRemove");
}

void LuaWindows::Remove(const Value& closeParam) {
  Windows::Remove(closeParam);
  ForwardOptional("Remove", closeParam);
}

void LuaWindows::ShowWin(const Value& param) {
  Windows::ShowWin(param);
  ForwardOptional("ShowWin", param);
}

void LuaWindows::HideWin(const Value& param) {
  Windows::HideWin(param);
  ForwardOptional("HideWin", param);
}

void LuaWindows::OnLocalize() {
  Windows::OnLocalize();
  Forward("OnLocalize");
}

void LuaWindows::Dispose() {
  // The script is told first, while Forward still has a table. Clearing the field then makes
  // isStarted() false and silences the hooks that the base class may set off.
  Forward("Dispose");
  _luaInstance = nullptr;
  _luaUpdateFun = _luaFixUpdateFun = nullptr;
  Windows::Dispose();
}

}  // namespace motte
