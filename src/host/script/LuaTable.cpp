/*
 * Reads and writes a Lua table from C++. Each operation first asks for the bridge and, without
 * one, gives an empty result or does nothing. Plain accesses work raw on the stack; those that may
 * run a metamethod or raise an error go through `Bridge::Call` with one of the two small C
 * functions below.
 */
#include "host/script/LuaTable.h"

#include <fmt/format.h>

#include "host/core/Error.h"
#include "host/script/Bridge.h"

namespace motte::inline host {
namespace {

// Called with the table at 1 and the key on top, which the result replaces.
int GetWithMetamethods(lua_State* lua) {
  lua_gettable(lua, 1);
  return 1;
}

int SetWithMetamethods(lua_State* lua) {
  lua_settable(lua, 1);
  return 0;
}

template <class T>
Ref<T> MemberAs(const LuaTable& table, std::string_view name, std::string_view kind) {
  const Value member = table.Get(name);
  // Nil passes and gives an empty reference; only a value of the wrong type throws.
  if (!member.isNone() && !member.As<T>()) {
    throw Error(fmt::format("The table's member '{}' must be a {}, but is {}", name, kind, member.Describe()));
  }
  return member.As<T>();
}

}  // namespace

Value LuaTable::Get(const Value& key) const {
  Value own = GetRaw(key);
  // A key the table holds itself never triggers `__index`, so the raw result is final. The call is
  // needed only for a missing one.
  if (!own.isNone() || !isAlive()) return own;
  return bridge()->Call(GetWithMetamethods, std::array{ToValue(*this), key});
}

Value LuaTable::GetRaw(const Value& key) const {
  Bridge* open = bridge();
  if (!open) return {};

  const Bridge::Scope scope(*open);
  lua_State* lua = open->PushTable(*this);
  open->Push(lua, key);
  lua_rawget(lua, -2);
  return open->Read(lua, -1);
}

void LuaTable::Set(const Value& key, const Value& value) {
  Bridge* open = bridge();
  if (!open) return;

  const Bridge::Scope scope(*open);
  lua_State* lua = open->PushTable(*this);
  // `lua_rawset` raises an error for a nil or NaN key. A text or an integer is neither, so only
  // those may take the raw path below; other keys go through the call.
  const bool isSoundKey = key.isText() || key.If<int32_t>();
  // With a metatable, `__newindex` might have to run.
  if (!isSoundKey || lua_getmetatable(lua, -1)) {
    open->Call(SetWithMetamethods, std::array{ToValue(*this), key, value});
    return;
  }
  open->Push(lua, key);
  open->Push(lua, value);
  lua_rawset(lua, -3);
}

Ref<LuaFunction> LuaTable::GetFunction(std::string_view name) const {
  return MemberAs<LuaFunction>(*this, name, "function");
}

Ref<LuaTable> LuaTable::GetTable(std::string_view name) const { return MemberAs<LuaTable>(*this, name, "table"); }

std::optional<Value> LuaTable::InvokeMethodAt(std::string_view path, std::string_view name,
                                              std::span<const Value> arguments) const {
  Bridge* open = bridge();
  // Nullopt means that nothing was called, unlike a none returned by the method.
  return open ? open->InvokeMethodAt(*this, path, name, arguments) : std::nullopt;
}

int LuaTable::length() const {
  Bridge* open = bridge();
  if (!open) return 0;
  const Bridge::Scope scope(*open);
  return static_cast<int>(lua_objlen(open->PushTable(*this), -1));
}

std::vector<std::pair<Value, Value>> LuaTable::Entries() const {
  std::vector<std::pair<Value, Value>> entries;
  Bridge* open = bridge();
  if (!open) return entries;

  const Bridge::Scope scope(*open);
  lua_State* lua = open->PushTable(*this);
  // `lua_next` takes the key and pushes the next pair, so only the value is popped. `Read` must
  // not turn a number key into text in place, or the traversal would lose its position.
  for (lua_pushnil(lua); lua_next(lua, -2); lua_pop(lua, 1)) {
    entries.emplace_back(open->Read(lua, -2), open->Read(lua, -1));
  }
  return entries;
}

}  // namespace motte::inline host
