#include "host/script/Bridge.h"

#include "host/core/Error.h"
#include "host/core/Log.h"
#include "host/script/LuaCoroutine.h"
#include "host/script/Sandbox.h"

namespace motte::inline host {
namespace {

std::string MessageAt(lua_State* lua, int index) {
  size_t length = 0;
  const char* text = lua_tolstring(lua, index, &length);
  return text ? std::string(text, length) : std::string("an error that is a ") + luaL_typename(lua, index);
}

/// An error outside every protected call, as from running out of memory, would otherwise end the process.
int ThrowUnprotected(lua_State* lua) { throw Error(MessageAt(lua, -1)); }

[[noreturn]] void ThrowScriptError(lua_State* lua, std::string& trace) {
  throw Error(MessageAt(lua, -1), std::exchange(trace, {}));
}

// Resumed from Lua, so that the coroutine is entered the way that compiled code expects. It gives whether the
// coroutine went well, then what it yielded or its error and traceback. Taken before any script can replace the
// library's functions.
constexpr std::string_view kResume = R"(
  local resume, status, traceback, tostring, error = coroutine.resume, coroutine.status, debug.traceback, tostring, error
  local function yielded(thread, ok, ...)
    if not ok then return false, tostring(...), traceback(thread) end
    if status(thread) == "dead" then return true end
    return true, ...
  end
  return function(thread, ...)
    if status(thread) ~= "suspended" then error("cannot resume a coroutine that is " .. status(thread), 0) end
    return yielded(thread, resume(thread, ...))
  end
)";

}  // namespace

void Bridge::ThrowTooDeep() { throw Error("Calls between Lua and the framework are nested too deeply"); }

void Bridge::ThrowWrongThread() { throw Error("Can't call lua function in bg thread"); }

void Bridge::MakeRoom(lua_State* lua, int slots) {
  if (!lua_checkstack(lua, slots)) throw Error("The Lua stack is full");
}

Bridge::Bridge() : _lua(luaL_newstate()) {
  if (!_lua) throw Error("There is no memory for a Lua state");
  lua_atpanic(_lua, ThrowUnprotected);
  luaL_openlibs(_lua);
  OpenSandbox(_lua);
  // A table that a C++ object holds outlives that object's userdata by a cycle, and counts as live meanwhile. With the
  // usual pause of 200 each cycle would therefore be longer than the last, and the heap would grow without end.
  lua_gc(_lua, LUA_GCSETPAUSE, 150);

  lua_pushlightuserdata(_lua, this);
  lua_pushcclosure(_lua, Trace, 1);
  _traceFunction = luaL_ref(_lua, LUA_REGISTRYINDEX);

  const std::string resumeChunk = std::string(kOwnChunkPrefix) + "resume";
  if (luaL_loadbuffer(_lua, kResume.data(), kResume.size(), resumeChunk.c_str()) != 0 ||
      lua_pcall(_lua, 0, 1, 0) != 0) {
    throw Error(MessageAt(_lua, -1));
  }
  _resumeFunction = luaL_ref(_lua, LUA_REGISTRYINDEX);

  lua_newtable(_lua);
  lua_newtable(_lua);
  lua_pushliteral(_lua, "v");
  lua_setfield(_lua, -2, "__mode");
  lua_setmetatable(_lua, -2);
  _userdataByObject = luaL_ref(_lua, LUA_REGISTRYINDEX);
}

void Bridge::Close() {
  {
    const std::lock_guard lock(_droppedLock);
    if (!_open.exchange(false)) return;
  }
  _closing = shared_from_this();
  if (_depth == 0) Free();
}

void Bridge::Free() {
  const std::shared_ptr<Bridge> self = std::move(_closing);
  DeleteDropped();
  _references.clear();
  lua_close(_lua);
  _lua = nullptr;
}

// These two are inlined into every call: a call into Lua is short enough for the calls of C++ functions to show.

[[gnu::always_inline]] inline Value Bridge::CallOnStack(int count) {
  // The collector keeps its own pace, here and in native pushes: no finalizer lets an error out (see `OpenSandbox`).
  const int status = lua_pcall(_lua, count, 1, -count - 2);
  if (status != 0) ThrowScriptError(_lua, _trace);
  const int result = lua_type(_lua, -1);
  return result == LUA_TNIL ? Value() : result == LUA_TNUMBER ? Value(lua_tonumber(_lua, -1)) : Read(_lua, -1);
}

[[gnu::always_inline]] inline void Bridge::PushAll(std::span<const Value> values) {
  for (const Value& value : values) Push(_lua, value);
}

template <class PushCall>
Value Bridge::CallPushed(int count, PushCall pushCall) {
  const Scope scope(*this);
  // The outermost call finds the stack empty, with LUA_MINSTACK free slots.
  const bool hasRoom = _depth == 1 && count < LUA_MINSTACK / 2;
  if (!hasRoom) MakeRoom(_lua, count + LUA_MINSTACK);

  lua_rawgeti(_lua, LUA_REGISTRYINDEX, _traceFunction);
  pushCall();
  return CallOnStack(count);
}

Value Bridge::Call(const LuaReference& function, std::span<const Value> arguments) {
  return CallPushed(static_cast<int>(arguments.size()), [&] {
    lua_rawgeti(_lua, LUA_REGISTRYINDEX, function._index);
    PushAll(arguments);
  });
}

Value Bridge::Call(const LuaReference& function, std::string_view text) {
  return CallPushed(1, [&] {
    lua_rawgeti(_lua, LUA_REGISTRYINDEX, function._index);
    lua_pushlstring(_lua, text.data(), text.size());
  });
}

Value Bridge::Call(lua_CFunction function, std::span<const Value> arguments) {
  return CallPushed(static_cast<int>(arguments.size()), [&] {
    lua_pushcfunction(_lua, function);
    PushAll(arguments);
  });
}

Value Bridge::Resume(const LuaReference& coroutine, std::span<const Value> arguments) {
  const Scope scope(*this);
  const auto count = static_cast<int>(arguments.size());
  MakeRoom(_lua, count + LUA_MINSTACK);
  lua_rawgeti(_lua, LUA_REGISTRYINDEX, _traceFunction);
  lua_rawgeti(_lua, LUA_REGISTRYINDEX, _resumeFunction);
  lua_rawgeti(_lua, LUA_REGISTRYINDEX, coroutine._index);
  PushAll(arguments);
  if (lua_pcall(_lua, count + 1, 3, -count - 3) != 0) ThrowScriptError(_lua, _trace);
  if (!lua_toboolean(_lua, -3)) throw Error(MessageAt(_lua, -2), MessageAt(_lua, -1));
  return Read(_lua, -2);
}

bool Bridge::IsSuspended(const LuaReference& coroutine) {
  const Scope scope(*this);
  lua_rawgeti(_lua, LUA_REGISTRYINDEX, coroutine._index);
  lua_State* thread = lua_tothread(_lua, -1);
  if (!thread || thread == _lua) return false;
  if (lua_status(thread) == LUA_YIELD) return true;
  lua_Debug frame;
  // One that has not begun holds its function, and no call; one that has ended holds nothing.
  return lua_status(thread) == 0 && lua_getstack(thread, 0, &frame) == 0 && lua_gettop(thread) > 0;
}

std::optional<Value> Bridge::InvokeMethodAt(const LuaReference& root, std::string_view path, std::string_view name,
                                            std::span<const Value> arguments) {
  // Followed on the stack, so that a call makes no reference to the table or the function.
  const Scope scope(*this);
  MakeRoom(_lua);
  lua_rawgeti(_lua, LUA_REGISTRYINDEX, _traceFunction);
  lua_rawgeti(_lua, LUA_REGISTRYINDEX, root._index);
  for (std::string_view rest = path;;) {
    const size_t end = rest.find('.');
    if (!EnterField(rest.substr(0, end))) return std::nullopt;
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  lua_pushlstring(_lua, name.data(), name.size());
  lua_rawget(_lua, -2);
  if (lua_type(_lua, -1) != LUA_TFUNCTION || lua_iscfunction(_lua, -1)) return std::nullopt;
  lua_insert(_lua, -2);

  try {
    const auto count = static_cast<int>(arguments.size());
    MakeRoom(_lua, count + LUA_MINSTACK);
    PushAll(arguments);
    return CallOnStack(count + 1);
  } catch (const std::exception& failure) {
    Log::Exception(failure);
    return Value();
  }
}

bool Bridge::EnterField(std::string_view name) {
  lua_pushlstring(_lua, name.data(), name.size());
  lua_rawget(_lua, -2);
  lua_replace(_lua, -2);
  return lua_istable(_lua, -1);
}

int Bridge::Trace(lua_State* lua) {
  auto* bridge = static_cast<Bridge*>(lua_touserdata(lua, lua_upvalueindex(1)));
  luaL_traceback(lua, lua, nullptr, 1);
  bridge->_trace = MessageAt(lua, -1);
  if (!luaL_callmeta(lua, 1, "__tostring")) lua_settop(lua, 1);
  return 1;
}

void Bridge::PushFailure(lua_State* lua, const std::string& subject, const char* reason) {
  lua_settop(lua, 0);
  // Compiled code trusts LuaJIT's note of which coroutine is running. A call into the main one changes that note, and
  // an error does not put it back; this empty call does.
  lua_cpcall(lua, [](lua_State*) { return 0; }, nullptr);
  luaL_where(lua, 1);
  lua_pushfstring(lua, "%s: %s", subject.c_str(), reason);
  lua_concat(lua, 2);
}

Ref<LuaReference> Bridge::ReferenceTo(lua_State* lua, int index) {
  const void* address = lua_topointer(lua, index);
  const auto known = isOpen() ? _references.find(address) : _references.end();
  if (known != _references.end() && known->second->TryRetain()) return Ref<LuaReference>::Adopt(known->second);

  Ref<LuaReference> reference;
  if (lua_istable(lua, index)) {
    reference = New<LuaTable>();
  } else if (lua_isfunction(lua, index)) {
    reference = New<LuaFunction>();
  } else if (lua_isthread(lua, index)) {
    reference = New<LuaCoroutine>();
  } else {
    reference = New<LuaReference>();
  }
  reference->_bridge = shared_from_this();
  if (!isOpen()) return reference;

  lua_pushvalue(lua, index);
  reference->_index = luaL_ref(lua, LUA_REGISTRYINDEX);
  reference->_address = address;
  _references[address] = reference.get();
  return reference;
}

void Bridge::Drop(LuaReference* reference) {
  if (MainThread::IsCurrent()) return Delete(reference);

  // The reference may hold the last share of this bridge, and the lock must outlive it.
  const std::shared_ptr<Bridge> self = shared_from_this();
  const std::lock_guard lock(_droppedLock);
  if (!isOpen()) return delete reference;
  _dropped.push_back(reference);
  _hasDropped = true;
}

void Bridge::DeleteDropped() {
  std::unique_lock lock(_droppedLock);
  const std::vector<LuaReference*> dropped = std::exchange(_dropped, {});
  _hasDropped = false;
  lock.unlock();
  for (LuaReference* reference : dropped) Delete(reference);
}

void Bridge::Delete(LuaReference* reference) {
  if (isOpen()) {
    const auto known = _references.find(reference->_address);
    if (known != _references.end() && known->second == reference) _references.erase(known);
    lua_checkstack(_lua, 2);
    luaL_unref(_lua, LUA_REGISTRYINDEX, reference->_index);
  }
  delete reference;
}

}  // namespace motte::inline host
