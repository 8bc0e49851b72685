/*
 * Turns engine callbacks into script calls. `AddCallback` stores the table and its sub-table,
 * `OnCreate` resolves the life-cycle functions from the table once, and the later hooks run them
 * through `CallBound`. Collisions and animation events go to the sub-table instead, so the two
 * groups of functions get different tables as their first argument.
 */
#include "sniper/views/FpsCommonMono.h"

#include "host/core/Error.h"
#include "host/scene/SceneObject.h"
#include "host/script/LuaTable.h"
#include "sniper/views/FpsCommonAnimatorCall.h"

namespace motte {

void FpsCommonMono::AddCallback(const Ref<LuaTable>& table) {
  // Every check comes before the first assignment, so a table that is refused leaves the earlier
  // binding as it was.
  if (!table) throw Error("FpsCommonMono.AddCallback needs a table");
  const Ref<LuaTable> sub = table->GetTable("bindTable");
  const Value clear = table->Get("clearWhenRecycle");
  if (!sub) throw Error("FpsCommonMono.AddCallback needs bindTable, a table");
  if (!clear.If<bool>()) throw Error("FpsCommonMono.AddCallback needs clearWhenRecycle, a boolean");
  const Value target = table->Get("bindAnimatorEventTarget");
  if (!target.isNone() && !target.As<SceneObject>()) {
    throw Error("FpsCommonMono.AddCallback: bindAnimatorEventTarget is no scene object");
  }

  _bindLua = table;
  _subBindTable = sub;
  _clearWhenRecycle = *clear.If<bool>();
  if (auto* const animated = target.As<SceneObject>()) {
    // Reuses a relay already on the target, so binding again replaces its callbacks instead of
    // adding a second relay.
    const Handle<FpsCommonAnimatorCall> call = animated->GetOrAddComponent<FpsCommonAnimatorCall>();
    call->FireFinishedAction = {this, &FpsCommonMono::FireFinished};
    call->ReloadFinishedAction = {this, &FpsCommonMono::ReloadFinished};
    call->AimInFinishedAction = {this, &FpsCommonMono::AimInFinished};
  }
  _onCollisionEnter = sub->GetFunction("onCollisionEnter");
}

void FpsCommonMono::OnCreate() {
  // Without a table the functions stay null and `CallBound` skips them for the component's whole
  // life.
  if (!_bindLua) return;
  for (auto [name, function] : {std::pair{"awake", &_awake},
                                {"onEnable", &_onEnable},
                                {"start", &_start},
                                {"update", &_update},
                                {"fixedUpdate", &_fixedUpdate},
                                {"lateUpdate", &_lateUpdate},
                                {"onDisable", &_onDisable},
                                {"onDestroy", &_onDestroy}}) {
    *function = _bindLua->GetFunction(name);
  }
  CallBound(_awake);
}

void FpsCommonMono::OnEnable() { CallBound(_onEnable); }
void FpsCommonMono::OnFirstFrame() { CallBound(_start); }
void FpsCommonMono::OnFrame() { CallBound(_update); }
void FpsCommonMono::OnFixedStep() { CallBound(_fixedUpdate); }
void FpsCommonMono::OnLateFrame() { CallBound(_lateUpdate); }
void FpsCommonMono::OnDisable() { CallBound(_onDisable); }
void FpsCommonMono::OnDestroy() { CallBound(_onDestroy); }

void FpsCommonMono::CallBound(const Ref<LuaFunction>& function) const {
  if (function) function->Call(_bindLua);
}

void FpsCommonMono::OnCollisionEnter(const Value& collision) const {
  if (_onCollisionEnter) _onCollisionEnter->Call(_subBindTable, collision);
}

void FpsCommonMono::FireFinished() const { CallSub("onFireFinished"); }
void FpsCommonMono::ReloadFinished() const { CallSub("onReloadFinished"); }

// Looks the function up at each event, unlike the life-cycle ones, so a script may add or replace
// it after binding. A value that is no function is skipped.
void FpsCommonMono::CallSub(std::string_view name) const {
  if (!_subBindTable) return;
  const Value function = _subBindTable->Get(name);
  if (auto* const callable = function.As<LuaFunction>()) callable->Call(_subBindTable);
}

}  // namespace motte
