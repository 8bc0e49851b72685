#include <fmt/format.h>

#include "host/core/Error.h"
#include "host/core/Text.h"
#include "host/script/Bridge.h"

namespace motte::inline host {
namespace {

/// An instance's `__index`. It is Lua, so that finding a method that was used before takes no call into C++.
constexpr std::string_view kMakeIndex = R"(
  local methods, readers, fallback = ...
  return function(self, key)
    local method = methods[key]
    if method then return method end
    return (readers[key] or fallback)(self, key) -- a tail call, so that errors point at the script
  end
)";

/// An instance's `__newindex`, likewise: a member assigned before is found in `writers`, without a lookup by name.
constexpr std::string_view kMakeNewIndex = R"(
  local writers, fallback = ...
  return function(self, key, value)
    return (writers[key] or fallback)(self, key, value)
  end
)";

/// The arguments of one call. Only the slots in use are constructed.
class Arguments {
 public:
  Arguments() {}
  ~Arguments() { std::destroy_n(_values, _count); }

  template <class Make>
  void Add(Make make) {
    new (_values + _count) Value(make());
    ++_count;
  }
  const Value* data() const { return _values; }

 private:
  union {
    Value _values[Signature::kMaxParameters];
  };
  size_t _count = 0;
};

/// The object at index 1, for the length of a call of an instance member. Whenever Lua allocates, a finalizer may
/// destroy that object; and a userdata that a finalizer has revived may be collected in the middle of the call.
class Receiver {
 public:
  Receiver(lua_State* lua, Bridge& bridge, const Member& member) {
    if (member.isStatic) return;
    _box = Box::At(lua, 1);
    if (!_box || (_box->type != member.owner && !_box->type->IsA(*member.owner))) Refuse(lua, bridge, member);
    ++_box->calls;
  }
  Receiver(const Receiver&) = delete;
  ~Receiver() {
    if (_box && --_box->calls == 0 && _box->mark != Box::kMark) _box->value = {};
  }

  /// Take it last, when the arguments have been read.
  Value& value() const {
    if (!_box) return Singleton<Value>();
    if (_box->value.isDestroyed()) throw Error("the object has been destroyed");
    return _box->value;
  }

 private:
  [[noreturn]] static void Refuse(lua_State* lua, Bridge& bridge, const Member& member) {
    throw Error(
        fmt::format("it needs a {} in front of ':', and got {}", member.owner->name(), bridge.Read(lua, 1).Describe()));
  }

  Box* _box = nullptr;
};

std::string_view NameAt(lua_State* lua, int index) {
  size_t length = 0;
  const char* name = lua_type(lua, index) == LUA_TSTRING ? lua_tolstring(lua, index, &length) : "";
  return {name, length};
}

bool TakesNumber(const Shape& shape) { return shape.form >= Shape::Form::Int32 && shape.form <= Shape::Form::Double; }

const Member* IfOffered(const Member* member) {
  const bool isOffered =
      member && member->Has(kScript) && member->name != Type::kConstructor && member->name != Type::kIndexer;
  return isOffered ? member : nullptr;
}

}  // namespace

/// The C functions behind class tables, instances and methods.
class ClassAccess {
  using Binding = Bridge::Binding;

 public:
  static int CallMethod(lua_State* lua) {
    const Binding& binding = Binding::OfCall(lua);
    const Member& method = *binding.member;
    return Serve(lua, method,
                 [&] { return Invoke(lua, *binding.bridge, method, method.overloads, method.isStatic ? 1 : 2); });
  }

  static int Read(lua_State* lua) {
    const Binding& binding = Binding::OfCall(lua);
    return Get(lua, *binding.bridge, *binding.member);
  }

  /// What `kMakeIndex` falls back on. It enters a member in upvalue 2, the methods, or in 3, the readers.
  static int Index(lua_State* lua) {
    const Binding& binding = Binding::OfCall(lua);
    const Member* member = IfOffered(binding.type->Find(NameAt(lua, 2)));
    if (!member) return UseIndexer(lua, binding, &Member::getter, 2);

    const bool isMethod = member->kind == Member::Kind::Method;
    binding.bridge->PushBound(lua, isMethod ? CallMethod : Read, *binding.type, member);
    lua_pushvalue(lua, 2);
    lua_pushvalue(lua, -2);
    lua_rawset(lua, lua_upvalueindex(isMethod ? 2 : 3));
    return isMethod ? 1 : Get(lua, *binding.bridge, *member);
  }

  static int Write(lua_State* lua) {
    const Binding& binding = Binding::OfCall(lua);
    return Set(lua, *binding.bridge, *binding.member);
  }

  /// What `kMakeNewIndex` falls back on. It enters a named member in upvalue 2, the writers; an indexer's key stays
  /// out.
  static int NewIndex(lua_State* lua) {
    const Binding& binding = Binding::OfCall(lua);
    const Member* member = IfOffered(binding.type->Find(NameAt(lua, 2)));
    if (!member) return UseIndexer(lua, binding, &Member::setter, 3);

    binding.bridge->PushBound(lua, Write, *binding.type, member);
    lua_pushvalue(lua, 2);
    lua_pushvalue(lua, -2);
    lua_rawset(lua, lua_upvalueindex(2));
    lua_pop(lua, 1);
    return Set(lua, *binding.bridge, *member);
  }

  static int StaticIndex(lua_State* lua) {
    const Binding& binding = Binding::OfCall(lua);
    const Member* member = IfOffered(binding.type->FindStatic(NameAt(lua, 2)));
    if (member && member->kind != Member::Kind::Method) return Get(lua, *binding.bridge, *member);
    // An instance method may be taken from the class, to be called with its object in front.
    if (!member) member = IfOffered(binding.type->Find(NameAt(lua, 2)));
    if (!member || member->kind != Member::Kind::Method) return Unknown(lua, *binding.type);

    luaL_checktype(lua, 1, LUA_TTABLE);
    binding.bridge->PushBound(lua, CallMethod, *binding.type, member);
    lua_pushvalue(lua, 2);
    lua_pushvalue(lua, -2);
    lua_rawset(lua, 1);
    return 1;
  }

  static int StaticNewIndex(lua_State* lua) {
    const Binding& binding = Binding::OfCall(lua);
    const Member* member = IfOffered(binding.type->FindStatic(NameAt(lua, 2)));
    return member ? Set(lua, *binding.bridge, *member) : Unknown(lua, *binding.type);
  }

  static int Construct(lua_State* lua) {
    const Binding& binding = Binding::OfCall(lua);
    const Member* constructor = binding.type->FindStatic(Type::kConstructor);
    if (!constructor) return luaL_error(lua, "%s: it has no constructor", binding.type->name().c_str());
    return Serve(lua, *constructor,
                 [&] { return Invoke(lua, *binding.bridge, *constructor, constructor->overloads, 2); });
  }

  static int ToString(lua_State* lua) {
    const Binding& binding = Binding::OfCall(lua);
    const auto body = [&] {
      binding.bridge->Push(lua, binding.bridge->Read(lua, 1).ToString());
      return 1;
    };
    return Bridge::Guard(lua, [&] { return binding.type->name(); }, body);
  }

  static int Equal(lua_State* lua) {
    const Box* a = Box::At(lua, 1);
    const Box* b = Box::At(lua, 2);
    lua_pushboolean(lua, a && b && a->value == b->value);
    return 1;
  }

  static int Collect(lua_State* lua) {
    if (Box* box = Box::At(lua, 1)) {
      // A finalizer of a script's may still reach the userdata; it must not pass for an object then.
      box->mark = 0;
      if (box->calls == 0) box->value = {};
    }
    return 0;
  }

 private:
  template <class Body>
  static int Serve(lua_State* lua, const Member& member, Body body) {
    return Bridge::Guard(lua, [&] { return member.fullName(); }, body);
  }

  static int Unknown(lua_State* lua, const Type& type) {
    const char* key = lua_isstring(lua, 2) ? lua_tostring(lua, 2) : luaL_typename(lua, 2);
    return luaL_error(lua, "%s.%s: there is no such member", type.name().c_str(), key);
  }

  static int Get(lua_State* lua, Bridge& bridge, const Member& member) {
    return Serve(lua, member, [&] {
      if (!member.getter || member.Has(kWriteOnly)) throw Error("it cannot be read");
      bridge.Push(lua, member.getter->Call(Receiver(lua, bridge, member).value(), nullptr));
      return 1;
    });
  }

  static int Set(lua_State* lua, Bridge& bridge, const Member& member) {
    return Serve(lua, member, [&] {
      if (!member.setter || member.Has(kReadOnly)) throw Error("it cannot be assigned");
      const Signature& setter = *member.setter;
      if (lua_gettop(lua) == 3 && setter.parameters.size() == 1) return Assign(lua, bridge, member, setter);
      return Invoke(lua, bridge, member, {&setter, 1}, 3);
    });
  }

  static int UseIndexer(lua_State* lua, const Binding& binding, std::optional<Signature> Member::* side, int top) {
    const Member* indexer = binding.type->Find(Type::kIndexer);
    if (!indexer || !(indexer->*side)) return Unknown(lua, *binding.type);
    const Signature& signature = *(indexer->*side);
    if (binding.bridge->FitOf(lua, 2, *signature.parameters[0]) == Bridge::kNoFit) return Unknown(lua, *binding.type);
    lua_settop(lua, top);
    return Serve(lua, *indexer, [&] { return Invoke(lua, *binding.bridge, *indexer, {&signature, 1}, 2); });
  }

  /// Calls the best overload with the arguments from index `first` up, and pushes its results.
  static int Invoke(lua_State* lua, Bridge& bridge, const Member& member, std::span<const Signature> overloads,
                    int first) {
    const Receiver self(lua, bridge, member);
    const size_t count = std::max(lua_gettop(lua) - first + 1, 0);
    const bool hasChoice = overloads.size() > 1 || !Takes(overloads.front(), count);
    const Signature& chosen = hasChoice ? Choose(lua, bridge, overloads, first, count) : overloads.front();

    Arguments arguments;
    for (size_t place = 0; place < count; ++place) {
      arguments.Add([&] { return Argument(lua, bridge, overloads, chosen, first, count, place, hasChoice); });
    }
    for (size_t place = count; place < chosen.parameters.size(); ++place) {
      arguments.Add([&] { return chosen.defaults[place - chosen.requiredCount()]; });
    }

    const Value result = chosen.Call(self.value(), arguments.data());
    if (chosen.results.size() == 1) bridge.Push(lua, result);
    if (chosen.results.size() > 1) {
      for (const Value& each : result.As<Array>()->items) bridge.Push(lua, each);
    }
    return static_cast<int>(chosen.results.size());
  }

  /// The argument at `place` from index `first`, for the chosen overload. Without a choice, one that does not fit
  /// throws.
  static Value Argument(lua_State* lua, Bridge& bridge, std::span<const Signature> overloads, const Signature& chosen,
                        int first, size_t count, size_t place, bool hasChoice) {
    const int index = first + static_cast<int>(place);
    const Shape& shape = *chosen.parameters[place];
    const int type = lua_type(lua, index);
    if (TakesNumber(shape) && type == LUA_TNUMBER) return lua_tonumber(lua, index);
    // One look at an object's box, where `FitOf` and `Read` would each take their own.
    const bool mayBeList = shape.form == Shape::Form::Array || shape.form == Shape::Form::List;
    if (const Box* box = type == LUA_TUSERDATA && !mayBeList ? Box::At(lua, index) : nullptr) {
      const bool fits = shape.form == Shape::Form::Any || (shape.accepts && shape.accepts(box->value));
      if (!hasChoice && !fits) ThrowMismatch(lua, bridge, overloads, first, count);
      return box->value;
    }
    if (!hasChoice && bridge.FitOf(lua, index, shape) == Bridge::kNoFit) {
      ThrowMismatch(lua, bridge, overloads, first, count);
    }
    return bridge.Read(lua, index, shape);
  }

  /// `object.member = value`, the commonest call of all, without the work of choosing among overloads.
  static int Assign(lua_State* lua, Bridge& bridge, const Member& member, const Signature& setter) {
    const Receiver self(lua, bridge, member);
    const Value value = Argument(lua, bridge, {&setter, 1}, setter, 3, 1, 0, false);
    setter.Call(self.value(), &value);
    return 0;
  }

  static bool Takes(const Signature& overload, size_t count) {
    return count <= overload.parameters.size() && count >= overload.requiredCount();
  }

  static const Signature& Choose(lua_State* lua, Bridge& bridge, std::span<const Signature> overloads, int first,
                                 size_t count) {
    const Signature* best = nullptr;
    int bestScore = -1;
    for (const Signature& overload : overloads) {
      int score = Takes(overload, count) ? 0 : -1;
      for (size_t place = 0; place < count && score >= 0; ++place) {
        const Bridge::Fit fit = bridge.FitOf(lua, first + static_cast<int>(place), *overload.parameters[place]);
        score = fit == Bridge::kNoFit ? -1 : score + fit;
      }
      if (score > bestScore) std::tie(best, bestScore) = std::pair(&overload, score);
    }
    if (!best) ThrowMismatch(lua, bridge, overloads, first, count);
    return *best;
  }

  [[noreturn]] static void ThrowMismatch(lua_State* lua, Bridge& bridge, std::span<const Signature> overloads,
                                         int first, size_t count) {
    std::vector<std::string> given;
    for (size_t place = 0; place < count; ++place) {
      given.push_back(bridge.Read(lua, first + static_cast<int>(place)).Describe());
    }
    if (overloads.size() > 1) throw Error(fmt::format("no overload takes ({})", Text::Join(given, ", ")));

    const Signature& only = overloads.front();
    if (count > only.parameters.size()) {
      throw Error(fmt::format("it takes {} arguments, not {}", only.parameters.size(), count));
    }
    size_t place = 0;
    while (place < count &&
           bridge.FitOf(lua, first + static_cast<int>(place), *only.parameters[place]) != Bridge::kNoFit)
      ++place;
    throw Error(fmt::format("argument {}: expected {}, got {}", place + 1, only.parameters[place]->Describe(),
                            place < count ? given[place] : "nothing"));
  }
};

void Bridge::PushBound(lua_State* lua, lua_CFunction function, const Type& type, const Member* member,
                       int moreUpvalues) {
  lua_pushlightuserdata(lua, &_bindings.emplace_back(Binding{this, &type, member}));
  lua_insert(lua, -1 - moreUpvalues);
  lua_pushcclosure(lua, function, 1 + moreUpvalues);
}

void Bridge::PushMetatable(lua_State* lua, const Type& type) {
  if (const auto known = _metatables.find(&type); known != _metatables.end()) {
    return lua_rawgeti(lua, LUA_REGISTRYINDEX, known->second);
  }

  lua_newtable(lua);
  const auto add = [&](const char* event, lua_CFunction function, const Member* member = nullptr) {
    PushBound(lua, function, type, member);
    lua_setfield(lua, -2, event);
  };
  luaL_loadbuffer(lua, kMakeIndex.data(), kMakeIndex.size(), "=index");
  lua_newtable(lua);
  lua_newtable(lua);
  lua_pushvalue(lua, -2);
  lua_pushvalue(lua, -2);
  PushBound(lua, ClassAccess::Index, type, nullptr, 2);
  lua_call(lua, 3, 1);
  lua_setfield(lua, -2, "__index");
  luaL_loadbuffer(lua, kMakeNewIndex.data(), kMakeNewIndex.size(), "=newindex");
  lua_newtable(lua);
  lua_pushvalue(lua, -1);
  PushBound(lua, ClassAccess::NewIndex, type, nullptr, 1);
  lua_call(lua, 2, 1);
  lua_setfield(lua, -2, "__newindex");
  add("__tostring", ClassAccess::ToString);
  // Only the maths types have no base. They own nothing, and one value may be in many userdata.
  if (type.isStruct() && !type.base()) {
    add("__eq", ClassAccess::Equal);
  } else {
    add("__gc", ClassAccess::Collect);
  }
  for (const char* operation : {"__add", "__sub", "__mul", "__div", "__unm", "__eq", "__lt", "__le"}) {
    if (const Member* member = type.FindStatic(operation)) add(operation, ClassAccess::CallMethod, member);
  }
  lua_pushstring(lua, type.name().c_str());
  lua_setfield(lua, -2, "__metatable");

  lua_pushvalue(lua, -1);
  _metatables[&type] = luaL_ref(lua, LUA_REGISTRYINDEX);
}

void Bridge::Bind(const Type& type) {
  const Scope scope(*this);
  lua_checkstack(_lua, LUA_MINSTACK);
  // A nested class may have come first, and left a plain table where its outer class goes.
  lua_pushvalue(_lua, LUA_GLOBALSINDEX);
  for (const std::string& name : Text::Split(type.name(), ".")) {
    lua_pushstring(_lua, name.c_str());
    lua_rawget(_lua, -2);
    if (!lua_istable(_lua, -1)) {
      lua_pop(_lua, 1);
      lua_newtable(_lua);
      lua_pushstring(_lua, name.c_str());
      lua_pushvalue(_lua, -2);
      lua_rawset(_lua, -4);
    }
    lua_replace(_lua, -2);
  }

  lua_newtable(_lua);
  for (const auto& [event, function] :
       {std::pair("__index", &ClassAccess::StaticIndex), std::pair("__newindex", &ClassAccess::StaticNewIndex),
        std::pair("__call", &ClassAccess::Construct)}) {
    PushBound(_lua, function, type, nullptr);
    lua_setfield(_lua, -2, event);
  }
  lua_pushstring(_lua, type.name().c_str());
  lua_setfield(_lua, -2, "__metatable");
  lua_setmetatable(_lua, -2);

  _classTables[lua_topointer(_lua, -1)] = &type;
  // Anchored, so that its address stands for the class as long as the state lives.
  luaL_ref(_lua, LUA_REGISTRYINDEX);
}

}  // namespace motte::inline host
