/*
 * Moves values between the Lua stack and Value in both directions. PushAny sorts outgoing values
 * by kind; objects go on to PushObject, which reuses a known userdata, unwraps Lua references,
 * copies arrays into tables and boxes the rest. Incoming values are graded against a Shape by
 * FitOf and then converted by the shaped Read, the order that ReadSequence follows; where the
 * shape changes nothing, the plain Read does the work.
 */
#include <fmt/format.h>

#include "host/core/Error.h"
#include "host/core/List.h"
#include "host/script/Bridge.h"

namespace motte::inline host {
namespace {

using Form = Shape::Form;

// Gives an index that stays right while more is pushed: with five values on the stack, -1 becomes
// 5 - 1 + 1 = 5. Registry and upvalue pseudo-indices pass through unchanged.
int Absolute(lua_State* lua, int index) {
  return index < 0 && index > LUA_REGISTRYINDEX ? lua_gettop(lua) + index + 1 : index;
}

std::string_view TextAt(lua_State* lua, int index) {
  size_t length = 0;
  const char* text = lua_tolstring(lua, index, &length);
  return {text, length};
}

/// The highest whole key, so that a nil among an event's arguments does not cut the rest off.
int SequenceLength(lua_State* lua, int index) {
  constexpr double kMaxHoles = 1024;
  double highest = 0;
  double count = 0;
  for (lua_pushnil(lua); lua_next(lua, index); lua_pop(lua, 1)) {
    if (lua_type(lua, -2) != LUA_TNUMBER) continue;
    highest = std::max(highest, lua_tonumber(lua, -2));
    ++count;
  }
  // Keys 1, 2 and 4 give a highest of 4 and a count of 3, so the length is 4 and key 3 reads as
  // nil. A lone key 2000 exceeds 1 + 1024 and is refused.
  if (highest > count + kMaxHoles) throw Error("The table is too sparse to be a sequence");
  return static_cast<int>(highest);
}

const ListBase* ListAt(lua_State* lua, int index) {
  const Box* box = Box::At(lua, index);
  return box ? box->value.As<ListBase>() : nullptr;
}

Value ArrayOf(const ListBase& list) {
  Values items;
  for (int index = 0; index < list.Count(); ++index) items.push_back(list.Get(index));
  return New<Array>(std::move(items));
}

Bridge::Fit NumberFit(lua_State* lua, int index, Form form) {
  switch (form) {
    case Form::Int32:
    case Form::Int64:
    case Form::Enum: {
      const double number = lua_tonumber(lua, index);
      // For Int32, 3 is exact while 3.5 and 2147483648 are loose. For Int64 the latter is exact,
      // as only the fraction counts there.
      const bool hasRoom = form == Form::Int64 || std::abs(number) < 0x1p31;
      return hasRoom && number == std::trunc(number) ? Bridge::kExactFit : Bridge::kLooseFit;
    }
    case Form::Float:
    case Form::Double:
      return Bridge::kExactFit;
    default:
      return form == Form::Text ? Bridge::kLooseFit : Bridge::kNoFit;
  }
}

}  // namespace

void Bridge::PushAny(lua_State* lua, const Value& value) {
  using enum Value::Kind;
  switch (value.kind()) {
    case None:
      return lua_pushnil(lua);
    case Bool:
      return lua_pushboolean(lua, *value.If<bool>());
    case Int32:
    case Int64:
    case Float:
    case Double:
      return lua_pushnumber(lua, value.AsDouble());
    case Text:
      return lua_pushlstring(lua, value.If<std::string>()->data(), value.If<std::string>()->size());
    case Object:
      return value.object() ? PushObject(lua, value, *value.object()) : lua_pushnil(lua);
    default:
      return PushBox(lua, value);
  }
}

lua_State* Bridge::PushTable(const LuaTable& table) {
  MakeRoom(_lua);
  lua_rawgeti(_lua, LUA_REGISTRYINDEX, table._index);
  return _lua;
}

void Bridge::PushObject(lua_State* lua, const Value& value, Object& object) {
  // A registry index has meaning only in the state that issued it, so a reference from another
  // bridge, or any once this one closes, arrives as nil.
  const auto pushReference = [&](const LuaReference& reference) {
    if (reference._bridge.get() != this || !isOpen()) return lua_pushnil(lua);
    lua_rawgeti(lua, LUA_REGISTRYINDEX, reference._index);
  };
  // Tables cross more often than anything else.
  if (typeid(object) == typeid(LuaTable)) return pushReference(static_cast<LuaTable&>(object));
  MakeRoom(lua);

  // The lookup leaves the table and its result on the stack. On a hit the result replaces the
  // table, so one value remains; on a miss both are popped.
  lua_rawgeti(lua, LUA_REGISTRYINDEX, _userdataByObject);
  lua_pushlightuserdata(lua, &object);
  lua_rawget(lua, -2);
  // A userdata does not keep a scene object alive, so the address may have passed to a new one.
  if (const Box* known = Box::At(lua, -1); known && known->value.object() == &object) return lua_replace(lua, -2);
  lua_pop(lua, 2);

  // This must precede the Callable test below: a LuaReference is itself a Callable, and would
  // otherwise reach the script wrapped in a native closure.
  if (const auto* reference = value.As<LuaReference>()) return pushReference(*reference);
  if (const auto* array = value.As<Array>()) {
    lua_createtable(lua, static_cast<int>(array->items.size()), 0);
    for (int key = 0; const Value& item : array->items) {
      Push(lua, item);
      lua_rawseti(lua, -2, ++key);
    }
    return;
  }

  PushBox(lua, value);
  if (value.As<Callable>()) {
    // The box and this bridge become upvalues 1 and 2, which CallNative reads back. The closure is
    // not entered in _userdataByObject, so each push makes a new one.
    lua_pushlightuserdata(lua, this);
    return lua_pushcclosure(lua, CallNative, 2);
  }
  lua_rawgeti(lua, LUA_REGISTRYINDEX, _userdataByObject);
  lua_pushlightuserdata(lua, &object);
  lua_pushvalue(lua, -3);
  lua_rawset(lua, -3);
  lua_pop(lua, 1);
}

void Bridge::PushBox(lua_State* lua, const Value& value) {
  const Type& type = *value.type();
  PushMetatable(lua, type);
  new (lua_newuserdata(lua, sizeof(Box))) Box{Box::kMark, 0, &type, value};
  lua_insert(lua, -2);
  lua_setmetatable(lua, -2);
}

int Bridge::CallNative(lua_State* lua) {
  const auto body = [lua] {
    const Box* box = Box::At(lua, lua_upvalueindex(1));
    if (!box) throw Error("it has been collected");
    const Value function = box->value;
    Bridge& bridge = *static_cast<Bridge*>(lua_touserdata(lua, lua_upvalueindex(2)));
    Values arguments;
    for (int index = 1; index <= lua_gettop(lua); ++index) arguments.push_back(bridge.Read(lua, index));
    bridge.Push(lua, FromValue<Callable>(function).Invoke(arguments));
    return 1;
  };
  return Guard(lua, [] { return std::string("callback"); }, body);
}

Value Bridge::Read(lua_State* lua, int index) {
  switch (lua_type(lua, index)) {
    case LUA_TNONE:
    case LUA_TNIL:
      return {};
    case LUA_TBOOLEAN:
      return lua_toboolean(lua, index) != 0;
    case LUA_TNUMBER:
      return lua_tonumber(lua, index);
    case LUA_TSTRING:
      return TextAt(lua, index);
    case LUA_TLIGHTUSERDATA:
      // The only one that scripts meet is cjson's null.
      return {};
    case LUA_TUSERDATA:
      if (const Box* box = Box::At(lua, index)) return box->value;
      break;
    case LUA_TFUNCTION:
      if (lua_tocfunction(lua, index) == CallNative) {
        // A native callable coming back from a script is known by its C function. Upvalue 1 is its
        // box, so the recursive read gives the value that was first pushed.
        lua_getupvalue(lua, index, 1);
        Value native = Read(lua, -1);
        lua_pop(lua, 1);
        return native;
      }
      break;
  }
  return ReferenceTo(lua, index);
}

Value Bridge::Read(lua_State* lua, int index, const Shape& shape) {
  switch (shape.form) {
    case Form::Bool:
      if (!shape.nullable) return lua_toboolean(lua, index) != 0;
      break;
    case Form::Text:
      // lua_isstring accepts numbers too, so 7 is read as "7", in step with the loose fit that
      // NumberFit gives Text.
      if (lua_isstring(lua, index)) return TextAt(lua, index);
      break;
    case Form::Array:
    case Form::List:
      if (lua_istable(lua, index)) return ReadSequence(lua, Absolute(lua, index), *shape.element);
      if (const ListBase* list = shape.form == Form::Array ? ListAt(lua, index) : nullptr) return ArrayOf(*list);
      break;
    case Form::Class:
      // The lookup throws for a table that is not a class, so FitOf must have accepted it first.
      if (lua_istable(lua, index)) return _classTables.at(lua_topointer(lua, index))->name();
      break;
    default:
      break;
  }
  return Read(lua, index);
}

Value Bridge::ReadSequence(lua_State* lua, int index, const Shape& element) {
  Values items;
  // The index must be absolute, since each item is pushed above the table. A hole is judged as
  // nil, so {1, nil, 3} fails at item 2 if the element rejects nil.
  for (int key = 1, length = SequenceLength(lua, index); key <= length; ++key) {
    lua_rawgeti(lua, index, key);
    if (FitOf(lua, -1, element) == kNoFit) {
      throw Error(fmt::format("item {}: expected {}, got {}", key, element.Describe(), Read(lua, -1).Describe()));
    }
    items.push_back(Read(lua, -1, element));
    lua_pop(lua, 1);
  }
  return New<Array>(std::move(items));
}

Bridge::Fit Bridge::FitOf(lua_State* lua, int index, const Shape& shape) {
  const Form form = shape.form;
  if (form == Form::Any) return kLooseFit;

  const auto exactIf = [](bool fits) { return fits ? kExactFit : kNoFit; };
  switch (lua_type(lua, index)) {
    case LUA_TNUMBER:
      return NumberFit(lua, index, form);
    case LUA_TSTRING:
      return exactIf(form == Form::Text || form == Form::Class);
    case LUA_TBOOLEAN:
      return exactIf(form == Form::Bool);
    case LUA_TNIL:
    case LUA_TLIGHTUSERDATA:
      if (shape.nullable) return kExactFit;
      // Without nullable, nil still fits Bool loosely, since it reads as false. A light userdata
      // does not, because lua_toboolean would take it as true.
      return form == Form::Text || form == Form::Array || (form == Form::Bool && lua_isnil(lua, index)) ? kLooseFit
                                                                                                        : kNoFit;
    case LUA_TFUNCTION:
      if (form == Form::Function) return kExactFit;
      break;
    case LUA_TTABLE:
      if (form == Form::Array || form == Form::List) return kExactFit;
      if (form == Form::Class) return exactIf(_classTables.contains(lua_topointer(lua, index)));
      if (shape.native && *shape.native == typeid(LuaTable)) return kExactFit;
      break;
    case LUA_TUSERDATA:
      if (form == Form::Array && ListAt(lua, index)) return kLooseFit;
      if (const Box* box = Box::At(lua, index)) return exactIf(shape.accepts && shape.accepts(box->value));
      break;
  }
  // Functions, tables and coroutines also end here: an Object shape judges them by the value that
  // the plain Read gives.
  return exactIf(form == Form::Object && shape.accepts(Read(lua, index)));
}

}  // namespace motte::inline host
