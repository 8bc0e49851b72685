#pragma once

#include "app/script/LuaSvr.h"

namespace motte::inline host {
class ArrayList;
class ListBase;
class ParticleSystem;
class SceneObject;
class Tween;
struct RaycastHit;
}  // namespace motte::inline host

namespace motte {

class UIRect;

/// The facade of the scripts' side: it keeps the Lua runtime, the main table and its cached functions, and offers the
/// scripts what they cannot do well themselves. Main thread only.
class LuaManager : public Object {
 public:
  // The runtime (LuaManager.cpp).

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
  /// The key that unscrambles scripts: the setting "luaCode", until a script assigns another.
  static int LUA_CODE();
  static void SetLuaCode(int key) { _luaCode = key; }
  /// Real seconds since the boot component was created.
  static float GetStartupCost();

  /// What the main table's "GetGamePublicManager" gives; none without a main table.
  static Ref<LuaTable> GetLuaGamePublicManager();
  static Ref<LuaFunction> GetParseJsonByCJson();
  // Both give none without a main table.
  static Ref<LuaTable> CreatLuaTable();
  /// An array object of the scripts' own making.
  static Ref<LuaTable> CreatLuaArray();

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

  // Switches, most of them only for the scripts to read.
  static inline bool USE_OBB = false;
  static inline bool OPEN_DYNAMIC_DOWN = true;
  static inline bool isOutNetwork = true;
  static inline bool isDebugDevelop = true;
  static inline bool isShowLog = true;
  static inline bool isGuid = true;
  static inline bool isWorldNetwork = false;
  static inline bool isLuaDisposed = false;

  /// After this many seconds in the background, a backlog of `socketResponseCount` replies asks for a reconnect.
  static inline float bgTimeout = 60;
  /// After this many, a reconnect is always asked for.
  static inline float maxBgTimeout = 300;
  static inline int socketResponseCount = 120;
  /// The real time at which the boot component was created, in seconds.
  static inline float startupTime = 0;
  /// The height of the screen's notch, in pixels.
  static inline int windowsTopAnchorSize = 0;

  // Requests, JSON and numbers (LuaManagerData.cpp).

  static void SimpleInstrSend(int moduleId, int cmd, const Ref<LuaTable>& data, const Value& clientData = {},
                              bool showLoading = false, int duration = 0);
  // These log a failure and give none, the empty text, or what was read before it.
  /// A hash table, a list or a scalar.
  static Value GetJsonData(std::string_view srcString);
  /// Through the main table's "ParseJsonByCJson".
  static Value GetLuaJsonData(std::string_view srcString);
  static std::string ObjectToJsonString(const Value& object);
  /// Through the Lua global `cjson`.
  static Value StringToCJson(std::string_view text);
  static Value ByteToCJson(std::string_view bytes, int length);
  // The list holds the bytes of a UTF-8 text: signed for the first two, unsigned for the third.
  static Value GetJsonDataByLuaByteAry(const ListBase& bytes);
  static Value GetLuaJsonDataByLuaByteAry(const ListBase& bytes);
  static std::string GetSinplePropertyByLuaByteAry(const ListBase& bytes);

  /// A whole number is added as a 64-bit integer.
  static void AddNumParmToAry(ArrayList& list, double number);
  // These take and give 64-bit integers as decimal texts. An operator other than + - * / gives "0".
  static void AddLongToArrayList(std::string_view number, ArrayList& list);
  static int CompareLong(std::string_view a, std::string_view b);
  /// Wraps round on overflow.
  static std::string LongOperation(std::string_view a, std::string_view b, std::string_view operation);
  static std::string LongOperation2(std::string_view a, double d, std::string_view operation);

  /// The index counts from 0.
  static Value GetArrayItem(const Values& array, int index);
  static std::vector<Vector3> GetVectorArray(const ListBase& list);
  static bool isEqual(const Value& a, const Value& b) { return a == b; }
  static bool CheckLuaTableSame(const Ref<LuaTable>& a, const Ref<LuaTable>& b) { return a == b; }

  // Text (LuaManagerText.cpp). Positions and lengths are in UTF-16 units.

  /// Of the trimmed text; empty pieces are kept.
  static Ref<ArrayList> StringSplit(std::string_view text, std::string_view separator);
  static std::string StringSub(std::string_view text, int start, int length);
  static std::string GetMD5Value(std::string_view text);
  static std::string DecodeBase64(std::string_view text);
  /// Where the text's first map coordinates stand, as {startIndex (from 1), len}; none when they are not on the map.
  /// It looks for "K:1 X:20 Y:30", and `FormatXAndY` for "20:30".
  static Ref<LuaTable> FormatKXY(std::string_view text, int maxX, int maxY);
  static Ref<LuaTable> FormatXAndY(std::string_view text, int maxX, int maxY);
  /// The text without its emoji.
  static std::string RemoveUnioceString(std::string_view text);
  /// The text with each emoji replaced as the scripts' table "ChatEmojiSetting" says.
  static std::string ToUnicodeString(std::string_view text);
  /// Reads a text whose every unit is written as "\u" and hexadecimal digits.
  static std::string FromUnicodeString(std::string_view escaped);

  // Shortcuts to the host and the toolkit (LuaManagerScene.cpp).

  static void StopTween(Tween& tween, bool isComplete);
  static void SetTweenEase(Tween& tween, int ease);
  static void SetTweenOnComplete(Tween& tween, Callback<void(const Value&)> onComplete, Value parm);
  static void SetIntAnchor(UIRect& rect, Handle<SceneObject> target, int left, int bottom, int right, int top);
  static bool IsOverUI();
  /// All zeros when nothing is hit.
  static RaycastHit GetRaycaseHitInfo(Vector3 origin, Vector3 direction);
  /// The object's own widget, or else all those below it, in the object's space.
  static Rect GetWidgetFun(Handle<SceneObject> object);
  static void SetParticeSystemSpeed(ParticleSystem& system, float speed);
  static void CreateDirectory(const std::string& path);
  /// The names of the base-data tables, in a package that carries their sources.
  static std::vector<std::string> GetFileData();
  static void Test1(Handle<SceneObject> /*object*/) {}

 private:
  static Value DecodeWithCJson(std::string_view text);

  static inline bool _isInitLua = false;
  static inline std::optional<int> _luaCode;
  static inline Ref<LuaFunction> _cjsonFun;
  /// Calls the global `cjson.decode`.
  static inline Ref<LuaFunction> _cjsonFormatFun;
};

}  // namespace motte
