#pragma once

#include "host/scene/Component.h"
#include "ui/scripted/ScriptBinding.h"

namespace motte {

/// Binds its object to a script table, whose functions are all optional and get the table first:
///
///     Awake, OnEnable, StartItem, OnDisable, OnLocalize (item)     StartItem at the first frame
///     OnDestroy ()
///     Update, FixedUpdate, LateUpdate                              in the main script's lists while it is enabled
///
/// Those are read once, at creation. Inside a `LuaWindows` the table also gets the window's hooks.
class LuaItems : public Component, public ScriptBinding {
 public:
  /// Runs the script at each read until that gives a table, so an item that was never active has one too.
  Ref<LuaTable> luaTable();

  /// The language has changed.
  virtual void OnLocalize() { Notify(_luaOnLocalize); }
  // For tweens to call. Each calls the table's function of its own name.
  void TweenEvent(std::string_view eventMsg);
  void WidgetTweenEvent(const Value& obj, const Value& obj1);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnFirstFrame() override;
  void OnDisable() override;
  void OnDestroy() override;
  /// At the end of the first frame's hook, if there is a table.
  virtual void init() {}

 private:
  void Notify(const Ref<LuaFunction>& function);
  /// Without a table it forgets them.
  void TakeFunctions(const Ref<LuaTable>& table);

  Ref<LuaTable> _luaTable;
  Ref<LuaFunction> _luaUpdateFun, _luaFixUpdateFun, _luaLateUpdateFun;
  Ref<LuaFunction> _luaAwake, _luaStartItem, _luaOnEnable, _luaOnDisable, _luaOnDestroy, _luaOnLocalize;
};

}  // namespace motte
