#include "host/script/Bridge.h"

#include "host/core/Error.h"
#include "host/core/Thread.h"

namespace motte::inline host {
namespace {

/// Calls that go back and forth between Lua and C++ use the C++ stack, which Lua does not watch.
constexpr int kMaxDepth = 150;

std::string MessageAt(lua_State* lua, int index) {
  size_t length = 0;
  const char* text = lua_tolstring(lua, index, &length);
  return text ? std::string(text, length) : std::string("an error that is a ") + luaL_typename(lua, index);
}

/// An error outside every protected call, as from a script's finalizer, would otherwise end the process.
int ThrowUnprotected(lua_State* lua) { throw Error(MessageAt(lua, -1)); }

}  // namespace

Bridge::Scope::Scope(Bridge& bridge) : _bridge(bridge), _top(lua_gettop(bridge._lua)) {
  if (bridge._depth == kMaxDepth) throw Error("Calls between Lua and the framework are nested too deeply");
  if (bridge._hasDropped.load(std::memory_order_relaxed)) bridge.DeleteDropped();
  ++bridge._depth;
}

Bridge::Scope::~Scope() {
  lua_settop(_bridge._lua, _top);
  if (--_bridge._depth == 0 && _bridge._closing) _bridge.Free();
}

Bridge::Bridge() : _lua(luaL_newstate()) {
  if (!_lua) throw Error("There is no memory for a Lua state");
  lua_atpanic(_lua, ThrowUnprotected);
  luaL_openlibs(_lua);

  lua_pushlightuserdata(_lua, this);
  lua_pushcclosure(_lua, Trace, 1);
  _traceFunction = luaL_ref(_lua, LUA_REGISTRYINDEX);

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

void Bridge::Prepare(size_t argumentCount) {
  // A function that Lua calls always has LUA_MINSTACK free slots, but the nesting above this call may have used some.
  if (!lua_checkstack(_lua, static_cast<int>(argumentCount) + LUA_MINSTACK)) throw Error("The Lua stack is full");
  lua_rawgeti(_lua, LUA_REGISTRYINDEX, _traceFunction);
}

Value Bridge::Finish(std::span<const Value> arguments) {
  const auto count = static_cast<int>(arguments.size());
  for (const Value& argument : arguments) Push(_lua, argument);
  if (lua_pcall(_lua, count, 1, -count - 2) != 0) throw Error(MessageAt(_lua, -1), std::exchange(_trace, {}));
  return Read(_lua, -1);
}

Value Bridge::Call(const LuaReference& function, std::span<const Value> arguments) {
  const Scope scope(*this);
  Prepare(arguments.size());
  lua_rawgeti(_lua, LUA_REGISTRYINDEX, function._index);
  return Finish(arguments);
}

Value Bridge::Call(lua_CFunction function, std::span<const Value> arguments) {
  const Scope scope(*this);
  Prepare(arguments.size());
  lua_pushcfunction(_lua, function);
  return Finish(arguments);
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
