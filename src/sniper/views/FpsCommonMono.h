#pragma once

#include "host/scene/Component.h"

namespace motte::inline host {
class LuaFunction;
class LuaTable;
}  // namespace motte::inline host

namespace motte {

/// Forwards a scene object's life, its collisions and its animation events to a script table. The life-cycle functions
/// ("awake", "onEnable", "start", "update", "fixedUpdate", "lateUpdate", "onDisable", "onDestroy", each called with the
/// table) are bound when the component is created, so `AddCallback` must come first: add the component to an inactive
/// object, call it, then activate the object.
class FpsCommonMono : public Component {
 public:
  /// Binds the table. It must hold "bindTable", a table, and "clearWhenRecycle", a boolean; its optional
  /// "bindAnimatorEventTarget" is a scene object whose animation events come here. Throws `Error` for a missing key.
  void AddCallback(const Ref<LuaTable>& table);
  /// The bound table.
  const Ref<LuaTable>& BindBaseLua() const { return _bindLua; }
  /// Its "bindTable".
  const Ref<LuaTable>& BindCustomLua() const { return _subBindTable; }
  /// Whether the object's return to the sniper's pool destroys this component.
  bool ClearWhenRecycle() const { return _clearWhenRecycle; }
  void SetClearWhenRecycle(bool clear) { _clearWhenRecycle = clear; }

  /// Calls the sub-table's "onFireFinished" with the sub-table, when it is a function.
  void FireFinished() const;
  /// The same with "onReloadFinished".
  void ReloadFinished() const;
  /// Does nothing.
  void AimInFinished() const {}
  /// Calls the sub-table's "onCollisionEnter" with the sub-table and the collision.
  void OnCollisionEnter(const Value& collision) const;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnFirstFrame() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnFrame() override;
  void OnFixedStep() override;
  void OnLateFrame() override;
  void CallBound(const Ref<LuaFunction>& function) const;
  void CallSub(std::string_view name) const;

  Ref<LuaTable> _bindLua;
  Ref<LuaTable> _subBindTable;
  bool _clearWhenRecycle = false;
  Ref<LuaFunction> _awake, _onEnable, _start, _update, _fixedUpdate, _lateUpdate, _onDisable, _onDestroy;
  Ref<LuaFunction> _onCollisionEnter;
};

}  // namespace motte
