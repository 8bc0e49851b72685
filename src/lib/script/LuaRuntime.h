#pragma once

#include "host/scene/SceneObject.h"
#include "lib/script/LuaSvr.h"

namespace motte {

/// The running scripts: the Lua runtime, the main table and the functions that the framework calls in it. The
/// framework's C++ reaches the scripts through here; `LuaManager` shows the same state to the scripts under its own
/// names. Main thread only.
class LuaRuntime {
 public:
  /// Makes the runtime, and calls `onInit` a few frames later, once the classes are bound.
  static void InitLua(Action onInit);
  /// Drops every cached script value and closes the state.
  static void DestoryLua();
  /// Fills the per-frame functions from `mainTable`. Throws `Error` for a member that is no function.
  static void CacheMainFunctions();
  /// Has one of the main script's update lists, by its adding function, call `function` for `owner`. Like the two
  /// below, it does nothing without a function, or while the main script has not started.
  static void AddToUpdates(const Ref<LuaFunction>& add, const Ref<LuaFunction>& function, const Ref<LuaTable>& owner);
  /// Names only the owner to the list's removing function.
  static void RemoveByTable(const Ref<LuaFunction>& remove, const Ref<LuaFunction>& function,
                            const Ref<LuaTable>& owner);
  /// Names the function and the owner.
  static void RemoveByFunction(const Ref<LuaFunction>& remove, const Ref<LuaFunction>& function,
                               const Ref<LuaTable>& owner);
  /// True from `InitLua` until the runtime is ready.
  static bool isInitLua() { return _isInitLua; }
  static void SetIsInitLua(bool initialising) { _isInitLua = initialising; }
  static bool IsLuaDebug() { return false; }

  /// What the main table's "GetGamePublicManager" gives; none without a main table.
  static Ref<LuaTable> GetLuaGamePublicManager();
  static Ref<LuaFunction> GetParseJsonByCJson();
  // Both give none without a main table.
  static Ref<LuaTable> CreatLuaTable();
  /// An array object of the scripts' own making.
  static Ref<LuaTable> CreatLuaArray();

  /// Through the Lua global `cjson`, looked up at each call since the scripts may replace it. A failure is logged and
  /// gives none.
  static Value StringToCJson(std::string_view text);
  /// The same, of the first `length` bytes.
  static Value ByteToCJson(std::string_view bytes, int length);

  static inline Ref<LuaSvr> luaSvr;
  static inline Handle<SceneObject> _luaGameObj;
  /// From 0 to 100, while `isInitLua`.
  static inline int initLuaProgress = 0;
  static inline Ref<LuaTable> mainTable;
  static inline Ref<LuaTable> gamePublicManger;
  static inline Ref<LuaFunction> mainUpdate, mainFixUpdate, mainLateUpdate;
  /// Called with (function, owner).
  static inline Ref<LuaFunction> addLuaUpdate, addLuaFixedUpdate, addLuaLateUpdate;
  /// Called with (owner), or with (function, owner).
  static inline Ref<LuaFunction> removeLuaUpdate, removeLuaFixedUpdate, removeLuaLateUpdate;
  /// A slot for the scripts.
  static inline Ref<LuaFunction> destoryCommonRes;

 private:
  static Value DecodeWithCJson(std::string_view text);

  static inline bool _isInitLua = false;
  static inline Ref<LuaFunction> _cjsonFun;
  /// Calls the global `cjson.decode`.
  static inline Ref<LuaFunction> _cjsonFormatFun;
};

}  // namespace motte
