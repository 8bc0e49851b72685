#pragma once

// The inside of host/script. Nothing outside the folder includes it.

#include <deque>
#include <lua.hpp>
#include <mutex>
#include <optional>

#include "host/core/Thread.h"
#include "host/core/Type.h"
#include "host/script/LuaState.h"

namespace motte::inline host {

/// The content of every userdata that the bridge makes.
struct Box {
  /// Null when the Lua value is anything else.
  static Box* At(lua_State* lua, int index) {
    auto* box = static_cast<Box*>(lua_touserdata(lua, index));
    return box && lua_objlen(lua, index) == sizeof(Box) && box->mark == kMark ? box : nullptr;
  }

  static constexpr uint64_t kMark = 0x4D6F7474'65426F78;

  uint64_t mark;
  /// The calls under way on it. While there are any, it keeps its value even when it is collected. Next to `mark`, so
  /// that a call that reads one has the other in the same cache line.
  int calls = 0;
  const Type* type;
  Value value;
};

/// Owns a Lua state and moves values and calls between it and C++. Bridge.cpp has its life and the calls into Lua,
/// BridgeValues.cpp the values, and BridgeClasses.cpp the calls from Lua.
class Bridge : public std::enable_shared_from_this<Bridge> {
 public:
  /// How well a Lua value suits a parameter.
  enum Fit { kNoFit, kLooseFit, kExactFit };

  /// Held around every use of the state from C++: it restores the stack, bounds the nesting, and finishes a `Close`
  /// that had to wait.
  class Scope {
   public:
    explicit Scope(Bridge& bridge) : _bridge(bridge), _top(bridge._depth == 0 ? 0 : lua_gettop(bridge._lua)) {
      if (bridge._depth == kMaxDepth) ThrowTooDeep();
      if (bridge._hasDropped.load(std::memory_order_relaxed)) bridge.DeleteDropped();
      ++bridge._depth;
    }
    Scope(const Scope&) = delete;
    ~Scope() {
      lua_settop(_bridge._lua, _top);
      if (--_bridge._depth == 0 && _bridge._closing) _bridge.Free();
    }

   private:
    Bridge& _bridge;
    int _top;
  };

  Bridge();
  Bridge(const Bridge&) = delete;

  /// The main thread of the state. Functions that Lua calls use the thread that they are given.
  lua_State* lua() const { return _lua; }
  bool isOpen() const { return _open.load(std::memory_order_relaxed); }
  void Close();

  /// Gives the first result. A Lua error is thrown as `Error`, with its traceback.
  Value Call(const LuaReference& function, std::span<const Value> arguments);
  /// The same with one text, pushed without a copy of its own.
  Value Call(const LuaReference& function, std::string_view text);
  /// The same for a C function, so that it may do what can raise a Lua error.
  Value Call(lua_CFunction function, std::span<const Value> arguments);
  /// Resumes the coroutine with the arguments and gives the first value that it yields, or none when it has ended. A
  /// Lua error is thrown as `Error`, with the coroutine's traceback; so is a coroutine that is not suspended.
  Value Resume(const LuaReference& coroutine, std::span<const Value> arguments);
  /// Whether it can be resumed: it has yielded, or has not begun.
  bool IsSuspended(const LuaReference& coroutine);
  /// Calls `table:name(arguments...)` on the table that `root` holds under the dotted `path`, when each step there is a
  /// table of the holder's own and the method a Lua function of the table's own: nullopt, with nothing called,
  /// otherwise. A failure of the call itself is logged and gives none.
  std::optional<Value> InvokeMethodAt(const LuaReference& root, std::string_view path, std::string_view name,
                                      std::span<const Value> arguments);

  void Push(lua_State* lua, const Value& value) {
    if (const auto* number = value.If<double>()) return lua_pushnumber(lua, *number);
    if (const auto* number = value.If<int32_t>()) return lua_pushinteger(lua, *number);
    PushAny(lua, value);
  }
  /// Pushes onto the main thread, with room to work above it, and gives that thread.
  lua_State* PushTable(const LuaTable& table);
  /// The value as it is, whatever it may be needed as.
  Value Read(lua_State* lua, int index);
  /// The value as a parameter of that shape wants it; it must fit.
  Value Read(lua_State* lua, int index, const Shape& shape);
  Fit FitOf(lua_State* lua, int index, const Shape& shape);

  /// Throws `Error` on any thread but the main one.
  static void CheckThread() {
    if (!MainThread::IsCurrent()) ThrowWrongThread();
  }
  /// Throws `Error` when the stack cannot grow by that much.
  static void MakeRoom(lua_State* lua, int slots = LUA_MINSTACK);

  /// Deletes a reference whose last owner has gone, or leaves that to the main thread.
  void Drop(LuaReference* reference);

  void Bind(const Type& type);

  /// The one place where a C++ failure becomes a Lua error. `subject` gives the name that goes in front.
  template <class Subject, class Body>
  static int Guard(lua_State* lua, Subject subject, Body body) {
    try {
      return body();
    } catch (const std::exception& failure) {
      PushFailure(lua, subject(), failure.what());
    }
    return lua_error(lua);
  }

 private:
  /// What a C function that serves a class or a member keeps as its first upvalue.
  struct Binding {
    static const Binding& OfCall(lua_State* lua) {
      return *static_cast<const Binding*>(lua_touserdata(lua, lua_upvalueindex(1)));
    }

    Bridge* bridge;
    const Type* type;
    const Member* member;
  };
  friend class ClassAccess;

  /// Calls that go back and forth between Lua and C++ use the C++ stack, which Lua does not watch.
  static constexpr int kMaxDepth = 150;

  [[noreturn]] static void ThrowTooDeep();
  [[noreturn]] static void ThrowWrongThread();
  static void PushFailure(lua_State* lua, const std::string& subject, const char* reason);
  static int Trace(lua_State* lua);
  static int CallNative(lua_State* lua);

  /// `pushCall` pushes the function and its `count` arguments.
  template <class PushCall>
  Value CallPushed(int count, PushCall pushCall);
  /// Calls the function that stands below its `count` arguments, above the trace function, and gives its first result.
  Value CallOnStack(int count);
  void PushAll(std::span<const Value> values);
  /// Replaces the table on top by its own member `name`, and tells whether that is a table too.
  bool EnterField(std::string_view name);
  void Free();
  void DeleteDropped();
  void Delete(LuaReference* reference);

  void PushAny(lua_State* lua, const Value& value);
  void PushObject(lua_State* lua, const Value& value, Object& object);
  void PushBox(lua_State* lua, const Value& value);
  void PushMetatable(lua_State* lua, const Type& type);
  void PushBound(lua_State* lua, lua_CFunction function, const Type& type, const Member* member, int moreUpvalues = 0);
  Value ReadSequence(lua_State* lua, int index, const Shape& element);
  Ref<LuaReference> ReferenceTo(lua_State* lua, int index);

  lua_State* _lua;
  std::atomic<bool> _open = true;
  int _depth = 0;
  /// Set while a `Close` waits for the calls under way.
  std::shared_ptr<Bridge> _closing;
  std::string _trace;

  // Places in the registry.
  int _traceFunction;
  int _resumeFunction;
  int _userdataByObject;
  std::unordered_map<const Type*, int> _metatables;

  std::deque<Binding> _bindings;
  std::unordered_map<const void*, const Type*> _classTables;
  std::unordered_map<const void*, LuaReference*> _references;

  std::mutex _droppedLock;
  std::vector<LuaReference*> _dropped;
  std::atomic<bool> _hasDropped = false;
};

}  // namespace motte::inline host
