/*
 * Compares the engine's Lua bridge with a binding written straight against the Lua C API, for
 * method calls, property reads and calls from C++ into Lua. `Bridged` and `ByHand` take the same
 * loop source and build their state before the timed loop, so that only the running of the
 * compiled chunk is measured. The hand-written side keeps its values as registry references and
 * pushes them anew for each call.
 */
#include <cstring>
#include <lua.hpp>

#include "Ratio.h"
#include "host/core/Describe.h"
#include "host/script/LuaState.h"

namespace motte::bench {
namespace {

struct Account : Object {
  double Deposit(double amount) { return balance += amount; }

  double balance = 0;
};

// One run crosses from Lua into C++ 1,000 times, so the cost of entering the chunk once hardly
// shows.
constexpr const char* kMethodLoop = "local account = ... for _ = 1, 1000 do account:Deposit(1) end";
constexpr const char* kPropertyLoop = "local account, sum = ..., 0 for _ = 1, 1000 do sum = sum + account.balance end";
constexpr const char* kCallee = "local a, b = ... return a + b";

/// The same class bound by hand, as a careful author would: its type is checked, and errors get a traceback.
class HandBinding {
 public:
  // Every `luaL_ref` pops the value it stores, so the stack is empty again at the end. The
  // userdata holds only a pointer to `_account`, so this object must stay in place while the state
  // lives.
  explicit HandBinding(const char* chunk) {
    luaL_openlibs(lua);
    *static_cast<Account**>(lua_newuserdata(lua, sizeof(Account*))) = &_account;
    luaL_newmetatable(lua, "Account");
    lua_newtable(lua);
    lua_pushcfunction(lua, Deposit);
    lua_setfield(lua, -2, "Deposit");
    lua_pushcclosure(lua, Index, 1);
    lua_setfield(lua, -2, "__index");
    lua_setmetatable(lua, -2);
    account = luaL_ref(lua, LUA_REGISTRYINDEX);
    luaL_loadstring(lua, chunk);
    _function = luaL_ref(lua, LUA_REGISTRYINDEX);
    luaL_dostring(lua, "return debug.traceback");
    _traceback = luaL_ref(lua, LUA_REGISTRYINDEX);
  }
  ~HandBinding() { lua_close(lua); }

  /// `push` pushes that many arguments. Gives the result when it is a number.
  template <class Push>
  double Call(int count, Push push) {
    lua_rawgeti(lua, LUA_REGISTRYINDEX, _traceback);
    lua_rawgeti(lua, LUA_REGISTRYINDEX, _function);
    push();
    // The traceback handler lies under the function and its arguments: with one argument it is at
    // -3. The call replaces function and arguments with one result, nil for the loops, and the pop
    // of 2 below takes that and the handler.
    if (lua_pcall(lua, count, 1, -count - 2) != 0) std::abort();
    const double result = lua_type(lua, -1) == LUA_TNUMBER ? lua_tonumber(lua, -1) : 0;
    lua_pop(lua, 2);
    return result;
  }

  lua_State* lua = luaL_newstate();
  int account;

 private:
  static Account& Self(lua_State* lua) { return **static_cast<Account**>(luaL_checkudata(lua, 1, "Account")); }
  static int Deposit(lua_State* lua) {
    lua_pushnumber(lua, Self(lua).Deposit(luaL_checknumber(lua, 2)));
    return 1;
  }
  static int Index(lua_State* lua) {
    // Methods are looked up first, in the table held as the closure's upvalue; only a miss, such
    // as "balance", goes on to the comparison.
    lua_pushvalue(lua, 2);
    lua_rawget(lua, lua_upvalueindex(1));
    if (!lua_isnil(lua, -1)) return 1;
    if (std::strcmp(luaL_checkstring(lua, 2), "balance") != 0) return luaL_error(lua, "no such member");
    lua_pushnumber(lua, Self(lua).balance);
    return 1;
  }

  Account _account;
  int _function, _traceback;
};

Ratio::Benchmark Bridged(const char* loop) {
  return [loop](benchmark::State& state) {
    // The type registry outlives a single run, and both bridged loops need the class, so it is
    // registered only the first time.
    if (!Types::instance().Find("Account")) {
      Types::instance()
          .Class<Account>("Account")
          .Method("Deposit", &Account::Deposit)
          .Field("balance", &Account::balance);
    }
    LuaState lua;
    const Ref<LuaFunction> run = lua.Compile(loop, "loop");
    const auto account = New<Account>();
    for ([[maybe_unused]] auto _ : state) run->CallOrThrow(account);
  };
}

Ratio::Benchmark ByHand(const char* loop) {
  return [loop](benchmark::State& state) {
    HandBinding hand(loop);
    for ([[maybe_unused]] auto _ : state) hand.Call(1, [&] { lua_rawgeti(hand.lua, LUA_REGISTRYINDEX, hand.account); });
  };
}

void CallBridged(benchmark::State& state) {
  LuaState lua;
  const Ref<LuaFunction> add = lua.Compile(kCallee, "add");
  for ([[maybe_unused]] auto _ : state) benchmark::DoNotOptimize(add->Call(1, 2.5).AsDouble());
}

void CallByHand(benchmark::State& state) {
  HandBinding hand(kCallee);
  const auto push = [&] {
    lua_pushinteger(hand.lua, 1);
    lua_pushnumber(hand.lua, 2.5);
  };
  for ([[maybe_unused]] auto _ : state) benchmark::DoNotOptimize(hand.Call(2, push));
}

const Ratio kMethod("bridge: method call from Lua / hand-written", 1.25, Bridged(kMethodLoop), ByHand(kMethodLoop));
const Ratio kProperty("bridge: property read from Lua / hand-written", 1.25, Bridged(kPropertyLoop),
                      ByHand(kPropertyLoop));
const Ratio kCall("bridge: call into Lua / hand-written", 1.1, CallBridged, CallByHand);

}  // namespace
}  // namespace motte::bench
