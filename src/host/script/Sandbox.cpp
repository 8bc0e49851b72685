#include "host/script/Sandbox.h"

#include <optional>
#include <string_view>

#include "host/core/Log.h"

namespace motte::inline host {
namespace {

/// LuaJIT's type of native values, which `lua.h` does not name.
constexpr int kNativeValue = 10;

/// Places in the registry, which no script reaches.
enum Key {
  kNativeInterface,
  /// Each view of a metatable, weakly, with the metatable behind it.
  kMetatableOfView,
  /// The metatables that scripts made, weakly: only these may be shared or replaced.
  kMadeByScripts,
  /// What every view has as its own metatable.
  kViewBehaviour,
  /// The functions that scripts were given other forms of, as keys.
  kReplaced,
  kKeyCount
};
/// Their addresses are the keys.
const char kKeys[kKeyCount] = {};

void PushAt(lua_State* lua, Key key) {
  lua_pushlightuserdata(lua, const_cast<char*>(&kKeys[key]));
  lua_rawget(lua, LUA_REGISTRYINDEX);
}

/// Sets the place to the value on top, and pops it.
void StoreAt(lua_State* lua, Key key) {
  lua_pushlightuserdata(lua, const_cast<char*>(&kKeys[key]));
  lua_insert(lua, -2);
  lua_rawset(lua, LUA_REGISTRYINDEX);
}

void StoreWeakTable(lua_State* lua, Key key, const char* mode) {
  lua_newtable(lua);
  lua_newtable(lua);
  lua_pushstring(lua, mode);
  lua_setfield(lua, -2, "__mode");
  lua_setmetatable(lua, -2);
  StoreAt(lua, key);
}

int Absolute(lua_State* lua, int index) { return index < 0 ? lua_gettop(lua) + index + 1 : index; }

/// Pushes `table[name]`, raw.
void PushField(lua_State* lua, int table, const char* name) {
  table = Absolute(lua, table);
  lua_pushstring(lua, name);
  lua_rawget(lua, table);
}

bool IsNamed(lua_State* lua, int index, std::string_view name) {
  size_t length = 0;
  const char* text = lua_type(lua, index) == LUA_TSTRING ? lua_tolstring(lua, index, &length) : nullptr;
  return text && std::string_view(text, length) == name;
}

/// Whether the value at `index` is a Lua function of the framework's own chunks.
bool IsOwnFunction(lua_State* lua, int index) {
  if (lua_type(lua, index) != LUA_TFUNCTION || lua_iscfunction(lua, index)) return false;
  lua_Debug function;
  lua_pushvalue(lua, index);
  return lua_getinfo(lua, ">S", &function) && std::string_view(function.source).starts_with(kOwnChunkPrefix);
}

/// Puts the value at `index` into the set at `key`.
void AddTo(lua_State* lua, Key key, int index) {
  index = Absolute(lua, index);
  PushAt(lua, key);
  lua_pushvalue(lua, index);
  lua_pushboolean(lua, 1);
  lua_rawset(lua, -3);
  lua_pop(lua, 1);
}

bool IsIn(lua_State* lua, Key key, int index) {
  index = Absolute(lua, index);
  PushAt(lua, key);
  lua_pushvalue(lua, index);
  lua_rawget(lua, -2);
  const bool isIn = lua_toboolean(lua, -1);
  lua_pop(lua, 2);
  return isIn;
}

// Finalizers.

/// Gives the error with its traceback, as one text.
int TraceFailure(lua_State* lua) {
  if (!luaL_callmeta(lua, 1, "__tostring")) {
    if (lua_isstring(lua, 1)) {
      lua_pushvalue(lua, 1);
    } else {
      lua_pushfstring(lua, "an error that is a %s", luaL_typename(lua, 1));
    }
  }
  luaL_traceback(lua, lua, lua_tostring(lua, -1), 1);
  return 1;
}

void LogFailure(lua_State* lua) {
  constexpr std::string_view kTraceStart = "\nstack traceback:";
  size_t length = 0;
  const char* text = lua_tolstring(lua, -1, &length);
  const std::string_view failure = text ? std::string_view(text, length) : "A finalizer failed";
  const size_t traceStart = std::min(failure.find(kTraceStart), failure.size());
  Log::Write(Log::Level::Exception, failure.substr(0, traceStart),
             failure.substr(std::min(traceStart + 1, failure.size())));
}

/// Stands in for a script's finalizer, its first upvalue, and lets no error out.
int RunFinalizer(lua_State* lua) {
  lua_pushvalue(lua, lua_upvalueindex(2));
  lua_pushvalue(lua, lua_upvalueindex(1));
  lua_pushvalue(lua, 1);
  if (lua_pcall(lua, 1, 0, -3) != 0) LogFailure(lua);
  return 0;
}

bool IsGuarded(lua_State* lua, int index) { return lua_tocfunction(lua, index) == RunFinalizer; }

/// Replaces the finalizer at `index` by one that runs it under a protected call.
void Guard(lua_State* lua, int index) {
  index = Absolute(lua, index);
  if (lua_isnil(lua, index) || IsGuarded(lua, index)) return;
  lua_pushvalue(lua, index);
  lua_pushcfunction(lua, TraceFailure);
  lua_pushcclosure(lua, RunFinalizer, 2);
  lua_replace(lua, index);
}

// Views of metatables.

/// Pushes the metatable behind the view at index 1. A view may outlive it, and is then empty.
bool PushMetatableOf(lua_State* lua) {
  PushAt(lua, kMetatableOfView);
  lua_pushvalue(lua, 1);
  lua_rawget(lua, -2);
  lua_replace(lua, -2);
  return lua_istable(lua, -1);
}

int ReadView(lua_State* lua) {
  if (!PushMetatableOf(lua)) return 0;
  lua_pushvalue(lua, 2);
  lua_rawget(lua, -2);
  if (IsGuarded(lua, -1)) lua_getupvalue(lua, -1, 1);
  // A view does not name itself.
  if (lua_rawequal(lua, -1, 1)) lua_pushnil(lua);
  return 1;
}

int WriteView(lua_State* lua) {
  lua_settop(lua, 3);
  if (!PushMetatableOf(lua)) return 0;
  if (IsNamed(lua, 2, "__gc")) Guard(lua, 3);
  // Without it, `getmetatable` would give the metatable itself.
  if (IsNamed(lua, 2, "__metatable") && lua_isnil(lua, 3)) {
    lua_pushvalue(lua, 1);
    lua_replace(lua, 3);
  }
  lua_insert(lua, 2);
  lua_rawset(lua, 2);
  return 0;
}

/// Makes `getmetatable` give a view of the metatable on top, unless it names something else already.
void Seal(lua_State* lua) {
  PushField(lua, -1, "__metatable");
  const bool isNamed = !lua_isnil(lua, -1);
  lua_pop(lua, 1);
  if (isNamed) return;

  lua_newtable(lua);
  PushAt(lua, kViewBehaviour);
  lua_setmetatable(lua, -2);
  PushAt(lua, kMetatableOfView);
  lua_pushvalue(lua, -2);
  lua_pushvalue(lua, -4);
  lua_rawset(lua, -3);
  lua_pop(lua, 1);
  lua_setfield(lua, -2, "__metatable");
}

/// Marks the metatable on top as made by a script, and seals it.
void Adopt(lua_State* lua) {
  AddTo(lua, kMadeByScripts, -1);
  Seal(lua);
}

bool HasScriptMetatable(lua_State* lua, int index) {
  if (lua_type(lua, index) != LUA_TUSERDATA || !lua_getmetatable(lua, index)) return false;
  const bool isMadeByScript = IsIn(lua, kMadeByScripts, -1);
  lua_pop(lua, 1);
  return isMadeByScript;
}

// The functions that scripts call instead.

int NewProxy(lua_State* lua) {
  lua_settop(lua, 1);
  lua_newuserdata(lua, 0);
  if (!lua_toboolean(lua, 1)) return 1;
  if (lua_isboolean(lua, 1)) {
    lua_newtable(lua);
    Adopt(lua);
  } else if (HasScriptMetatable(lua, 1)) {
    lua_getmetatable(lua, 1);
  } else {
    return luaL_argerror(lua, 1, "boolean or proxy expected");
  }
  lua_setmetatable(lua, 2);
  return 1;
}

bool IsNative(lua_State* lua, int index) {
  const int type = lua_type(lua, index);
  return type == LUA_TUSERDATA || type == kNativeValue;
}

/// The wrapped function, its first upvalue, with the arguments as they stand.
int CallWrapped(lua_State* lua) {
  lua_pushvalue(lua, lua_upvalueindex(1));
  lua_insert(lua, 1);
  lua_call(lua, lua_gettop(lua) - 1, LUA_MULTRET);
  return lua_gettop(lua);
}

int GetMetatable(lua_State* lua) {
  luaL_checkany(lua, 1);
  if (!IsNative(lua, 1)) return CallWrapped(lua);
  if (!lua_getmetatable(lua, 1)) return 0;
  PushField(lua, -1, "__metatable");
  if (lua_isnil(lua, -1)) lua_pop(lua, 1);
  return 1;
}

int SetMetatable(lua_State* lua) {
  if (!IsNative(lua, 1)) return CallWrapped(lua);
  luaL_argcheck(lua, lua_isnoneornil(lua, 2) || lua_istable(lua, 2), 2, "nil or table expected");
  const bool hasOwn = lua_getmetatable(lua, 1) && (lua_pop(lua, 1), !HasScriptMetatable(lua, 1));
  if (hasOwn || lua_type(lua, 1) == kNativeValue) return luaL_error(lua, "this value keeps its own metatable");
  lua_settop(lua, 2);
  if (lua_istable(lua, 2)) {
    lua_newtable(lua);
    for (lua_pushnil(lua); lua_next(lua, 2); lua_pop(lua, 1)) {
      lua_pushvalue(lua, -2);
      lua_pushvalue(lua, -2);
      if (IsNamed(lua, -2, "__gc")) Guard(lua, -1);
      lua_rawset(lua, 3);
    }
    Adopt(lua);
  }
  lua_setmetatable(lua, 1);
  lua_pushboolean(lua, 1);
  return 1;
}

bool IsClosed(lua_State* lua, int index) { return lua_iscfunction(lua, index) || IsOwnFunction(lua, index); }

int UpvalueOfScriptFunction(lua_State* lua) { return IsClosed(lua, 1) ? 0 : CallWrapped(lua); }

int JoinUpvalues(lua_State* lua) {
  for (const int function : {1, 3}) {
    if (IsOwnFunction(lua, function)) return luaL_argerror(lua, function, "a function of the framework's own");
  }
  return CallWrapped(lua);
}

/// Where the first arguments name a level of a stack: the thread, the level's place among the arguments, and the
/// level as seen from this function.
struct Level {
  lua_State* thread;
  int index;
  int level;
};

std::optional<Level> LevelOf(lua_State* lua) {
  const bool hasThread = lua_isthread(lua, 1);
  const int index = hasThread ? 2 : 1;
  // A text that reads as a number is a level too.
  if (!lua_isnumber(lua, index)) return std::nullopt;
  return Level{hasThread ? lua_tothread(lua, 1) : lua, index, static_cast<int>(lua_tointeger(lua, index))};
}

/// Seen from the wrapped function, this function is a level of its own.
void PassLevelOn(lua_State* lua, const Level& at) {
  if (at.thread != lua) return;
  lua_pushinteger(lua, at.level + 1);
  lua_replace(lua, at.index);
}

int LocalOfScriptFrame(lua_State* lua) {
  const std::optional<Level> at = LevelOf(lua);
  if (!at) return CallWrapped(lua);
  lua_Debug frame;
  if (lua_getstack(at->thread, at->level, &frame) && lua_getinfo(at->thread, "S", &frame) &&
      (frame.what[0] == 'C' || std::string_view(frame.source).starts_with(kOwnChunkPrefix))) {
    lua_pushnil(lua);
    return 1;
  }
  PassLevelOn(lua, *at);
  return CallWrapped(lua);
}

int InfoWithoutReplaced(lua_State* lua) {
  if (const std::optional<Level> at = LevelOf(lua)) PassLevelOn(lua, *at);
  const int results = CallWrapped(lua);
  if (results == 1 && lua_istable(lua, -1)) {
    PushField(lua, -1, "func");
    const bool isReplaced = IsIn(lua, kReplaced, -1);
    lua_pop(lua, 1);
    if (isReplaced) {
      lua_pushstring(lua, "func");
      lua_pushnil(lua);
      lua_rawset(lua, -3);
    }
  }
  return results;
}

/// Sets `library[name]` to `function`, with the present function as its upvalue, if there is one.
void Wrap(lua_State* lua, const char* library, const char* name, lua_CFunction function) {
  lua_getglobal(lua, library);
  lua_getfield(lua, -1, name);
  if (lua_isnil(lua, -1)) {
    lua_pop(lua, 2);
    return;
  }
  AddTo(lua, kReplaced, -1);
  lua_pushcclosure(lua, function, 1);
  lua_setfield(lua, -2, name);
  lua_pop(lua, 1);
}

/// The set-up gives scripts other forms of these, and keeps these for itself.
void MarkReplaced(lua_State* lua, const char* library, const char* name) {
  lua_getglobal(lua, library);
  lua_getfield(lua, -1, name);
  AddTo(lua, kReplaced, -1);
  lua_pop(lua, 2);
}

void Remove(lua_State* lua, const char* library, const char* name) {
  lua_getglobal(lua, library);
  lua_pushnil(lua);
  lua_setfield(lua, -2, name);
  lua_pop(lua, 1);
}

/// The first 64-bit literal loads the native interface whatever the preload table says, so one is spent here; and
/// that library must then stay alive.
void HoldNativeInterface(lua_State* lua) {
  luaL_loadstring(lua, "return 0LL");
  lua_pop(lua, 1);
  lua_getfield(lua, LUA_REGISTRYINDEX, "_LOADED");
  lua_getfield(lua, -1, "ffi");
  StoreAt(lua, kNativeInterface);
  lua_pushnil(lua);
  lua_setfield(lua, -2, "ffi");
  lua_pop(lua, 1);

  lua_getglobal(lua, "package");
  lua_getfield(lua, -1, "preload");
  lua_pushnil(lua);
  lua_setfield(lua, -2, "ffi");
  // Its trace constants include the metatables that compiled code checks. Buffers hand out raw pointers and read from
  // any pointer given, nil included; the profiler runs its callbacks unprotected.
  for (const char* library : {"jit.util", "string.buffer", "jit.profile"}) {
    lua_pushnil(lua);
    lua_setfield(lua, -2, library);
  }
  lua_pop(lua, 2);
}

}  // namespace

void OpenSandbox(lua_State* lua) {
  HoldNativeInterface(lua);

  StoreWeakTable(lua, kMetatableOfView, "kv");
  StoreWeakTable(lua, kMadeByScripts, "k");
  lua_newtable(lua);
  StoreAt(lua, kReplaced);
  lua_newtable(lua);
  lua_pushcfunction(lua, ReadView);
  lua_setfield(lua, -2, "__index");
  lua_pushcfunction(lua, WriteView);
  lua_setfield(lua, -2, "__newindex");
  lua_pushboolean(lua, 0);
  lua_setfield(lua, -2, "__metatable");
  StoreAt(lua, kViewBehaviour);

  luaL_getmetatable(lua, LUA_FILEHANDLE);
  if (lua_istable(lua, -1)) Seal(lua);
  lua_pop(lua, 1);

  lua_pushcfunction(lua, NewProxy);
  lua_setglobal(lua, "newproxy");
  Remove(lua, "debug", "getregistry");
  Wrap(lua, "debug", "getmetatable", GetMetatable);
  Wrap(lua, "debug", "setmetatable", SetMetatable);
  Wrap(lua, "debug", "getupvalue", UpvalueOfScriptFunction);
  Wrap(lua, "debug", "setupvalue", UpvalueOfScriptFunction);
  Wrap(lua, "debug", "upvaluejoin", JoinUpvalues);
  Wrap(lua, "debug", "getlocal", LocalOfScriptFrame);
  Wrap(lua, "debug", "setlocal", LocalOfScriptFrame);
  Wrap(lua, "debug", "getinfo", InfoWithoutReplaced);
  MarkReplaced(lua, "_G", "load");
  MarkReplaced(lua, "_G", "loadstring");
  MarkReplaced(lua, "coroutine", "resume");
  MarkReplaced(lua, "coroutine", "wrap");
}

}  // namespace motte::inline host
