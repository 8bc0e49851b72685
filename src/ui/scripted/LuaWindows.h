#pragma once

#include "ui/scripted/ScriptBinding.h"
#include "ui/windows/Windows.h"

namespace motte {

/// A window whose behaviour is a script table. Each hook goes to the function of its name, where there is one: first in
/// the table of every `LuaItems` of the window, active or not, then in the window's own.
///
/// A new window's table sees "Awake" (window) and "InitWins", and at the first frame "StartWindow" (window), "OpenWins"
/// and "AddEvent". Only "StartWindow" is required: it gives the window's update id. Until then opens are only recorded,
/// and updates dropped. "Update" and "FixedUpdate" are in the main script's lists while the window is open.
class LuaWindows : public Windows, public ScriptBinding {
 public:
  void InitWins() override;
  void OpenWins(const Value& obj, const Value& openParam) override;
  void UpdateWins(int updateId, int cmd, const Value& data) override;
  void GUpdateWins(std::string_view updateType, const Value& data) override;
  void AddEvent() override;
  void RemoveEvent() override;
  void DelayRemove(const Value& closeParam) override;
  void Remove(const Value& closeParam) override;
  void ShowWin(const Value& param) override;
  void HideWin(const Value& param) override;
  void OnLocalize() override;
  void Dispose() override;

  /// Switches every item's object on when the window is created.
  bool luaItemsAutoActive = false;
  /// Empty without a script, and once the window is disposed.
  Ref<LuaTable> _luaInstance;
  // These two are for the scripts.
  bool autoClearLabel = true;
  Value windowParam;

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  bool isStarted() const { return _isStart && _luaInstance; }
  template <class... Args>
  void Forward(std::string_view hook, const Args&... arguments);
  /// None is left out, not passed as nil.
  void ForwardOptional(std::string_view hook, const Value& parameter);

  Ref<LuaFunction> _luaUpdateFun, _luaFixUpdateFun;
  bool _isStart = false;
  /// Of the last open.
  Value _dataObj, _openParam;
};

}  // namespace motte
