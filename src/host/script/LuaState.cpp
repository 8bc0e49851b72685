/*
 * Runs Lua chunks in one state and prepares what scripts find there. The constructor makes the
 * bridge, then runs the set-up chunk, which returns the full `load`; `SetLoader` later hands that
 * function to a third chunk, which takes over `require`, `loadfile` and `dofile`. Methods that
 * touch the Lua stack go through `open`, which throws once the state is closed, and turn stack
 * slots into C++ values with the bridge's `Read`.
 */
#include "host/script/LuaState.h"

#include <fmt/format.h>

#include <cstdio>

#include "host/core/Error.h"
#include "host/core/Log.h"
#include "host/script/Bridge.h"
#include "host/script/Sandbox.h"

extern "C" int luaopen_cjson(lua_State* lua);

namespace motte::inline host {
namespace {

// Nothing that a script calls may crash the process, so native code is out of its reach (see also `OpenSandbox`).
// Printed lines are flushed at once, so that they keep their place among the log's and survive a kill.
// Bytecode is not checked as it is loaded, so bytecode of a script's own making could reach any memory: scripts load
// text only. The loader of the package's chunks keeps the full `load`, which the set-up gives back.
constexpr std::string_view kSetUp = R"(
  package.loadlib = nil
  package.loaders[2], package.loaders[3], package.loaders[4] = nil, nil, nil
  io.stdout:setvbuf("line")
  local load = load
  _G.load = function(chunk, name, _, env) return load(chunk, name, "t", env) end
  _G.loadstring = function(text, name) return load(text, name, "t") end
  string.dump = nil
  return load
)";

// Each resume takes some of the C stack, which Lua does not watch.
constexpr std::string_view kBoundCoroutines = R"(
  local create, resume, running, type, error = coroutine.create, coroutine.resume, coroutine.running, type, error
  local depths = setmetatable({}, {__mode = "k"})
  local function boundedResume(thread, ...)
    local depth = (depths[running()] or 0) + 1
    if depth > 200 then return false, "Coroutines are nested too deeply" end
    if type(thread) == "thread" then depths[thread] = depth end
    return resume(thread, ...)
  end
  local function resultsOrError(ok, ...)
    if not ok then error(..., 0) end
    return ...
  end
  coroutine.resume = boundedResume
  function coroutine.wrap(body)
    local thread = create(body)
    return function(...) return resultsOrError(boundedResume(thread, ...)) end
  end
)";

// Slot 1 of `package.loaders` stays the preload table, so a preloaded library wins over a script
// of the same name. For an unknown name, slot 2 answers with the marker `absent`, which the
// original `require` caches like any module. The new `require` recognises it, clears the cache
// entry and returns nothing, so the next call asks the loader again. `rawequal` keeps a module's
// `__eq` out of that comparison.
constexpr std::string_view kUseLoader = R"(
  local read, load, assert, error, rawequal = ...
  assert, error, rawequal = _G.assert, _G.error, _G.rawequal
  function loadfile(name)
    local chunk = read(name)
    if not chunk then return nil, "Can't find " .. name end
    return load(chunk, "@" .. name)
  end
  local loadfile = loadfile
  function dofile(name) return assert(loadfile(name))() end

  local absent, loaded, requireOrAbsent = {}, package.loaded, require
  function require(name)
    local module = requireOrAbsent(name)
    if not rawequal(module, absent) then return module end
    loaded[name] = nil -- it may yet be downloaded
  end
  package.loaders[2] = function(name)
    local chunk = read(name)
    if not chunk then return function() return absent end end
    local module, failure = load(chunk, "@" .. name)
    return module or error(failure, 0)
  end
)";

}  // namespace

LuaState::LibraryOpener LuaState::cjsonOpener() { return luaopen_cjson; }

// The bridge must exist first, because `CompileOwn` already goes through `open`.
LuaState::LuaState() : _bridge(std::make_shared<Bridge>()) {
  _packageLoad = CompileOwn(kSetUp, "set-up")->CallOrThrow().As<LuaFunction>();
  CompileOwn(kBoundCoroutines, "coroutine")->CallOrThrow();
  Preload("cjson", cjsonOpener());
}

// The bridge is shared, so it is closed outright and not left to its last holder. This happens
// before the members are destroyed, `_packageLoad` among them.
LuaState::~LuaState() { Close(); }

void LuaState::Close() { _bridge->Close(); }

bool LuaState::isOpen() const { return _bridge->isOpen(); }

// Checks the thread before anything else, and asks for stack room on each call, since the methods
// here push without checking for it themselves.
Bridge& LuaState::open() const {
  Bridge::CheckThread();
  if (!isOpen()) throw Error("The Lua state is closed");
  Bridge::MakeRoom(_bridge->lua());
  return *_bridge;
}

void LuaState::Bind(const Type& type) { open().Bind(type); }

void LuaState::BindAll() {
  for (const Type* type : Types::instance().All()) {
    // Only this loop looks at the listing; `Bind` takes an unlisted type too.
    if (type->isListed()) Bind(*type);
  }
}

void LuaState::Preload(std::string_view name, LibraryOpener opener) {
  const Bridge::Scope scope(open());
  lua_pushcfunction(_bridge->lua(), opener);
  // The lookups run before the argument is read, so they must leave the stack balanced for -1
  // still to be the opener. The opener itself runs only when a script first requires the name.
  globals()->GetTable("package")->GetTable("preload")->Set(name, _bridge->Read(_bridge->lua(), -1));
}

void LuaState::SetLoader(Loader loader) {
  const Callback<std::optional<Bytes>(const std::string&)> read = [loader =
                                                                       std::move(loader)](const std::string& name) {
    std::optional<Bytes> chunk = loader(name);
    // `require` stays silent about a missing script, so this log entry is its only trace.
    if (!chunk) Log::Error("Can't find " + name);
    return chunk;
  };
  // The two arguments arrive in the chunk's `...` as `read` and `load`, in this order.
  CompileOwn(kUseLoader, "loader")->CallOrThrow(read, _packageLoad);
}

Ref<LuaFunction> LuaState::Compile(std::string_view chunk, std::string_view name) {
  // The `@` marks a file name, so Lua reports `a.lua:3:` and not `[string "a.lua"]:3:`.
  return Load(chunk, fmt::format("@{}", name));
}

Ref<LuaFunction> LuaState::CompileOwn(std::string_view chunk, std::string_view name) {
  // The sandbox knows the framework's functions by this prefix. `Compile` puts `@` in front, so no
  // name given there can start with it.
  return Load(chunk, fmt::format("{}{}", kOwnChunkPrefix, name));
}

Ref<LuaFunction> LuaState::Load(std::string_view chunk, const std::string& chunkName) {
  const Bridge::Scope scope(open());
  lua_State* lua = _bridge->lua();
  // Only compiles; the chunk runs when the function is called. On failure Lua leaves the message
  // on top of the stack in place of the function.
  if (luaL_loadbuffer(lua, chunk.data(), chunk.size(), chunkName.c_str()) != 0) {
    throw Error(_bridge->Read(lua, -1).ToString(), "");
  }
  return _bridge->Read(lua, -1).As<LuaFunction>();
}

Ref<LuaTable> LuaState::globals() {
  const Bridge::Scope scope(open());
  // A pseudo-index, so nothing is pushed first.
  return _bridge->Read(_bridge->lua(), LUA_GLOBALSINDEX).As<LuaTable>();
}

Ref<LuaTable> LuaState::NewTable() {
  const Bridge::Scope scope(open());
  lua_newtable(_bridge->lua());
  return _bridge->Read(_bridge->lua(), -1).As<LuaTable>();
}

int64_t LuaState::memoryInUse() const {
  lua_State* lua = open().lua();
  // Lua gives whole kilobytes and the remaining bytes separately: 3 and 200 make 3 * 1024 + 200 =
  // 3272. Garbage not yet collected counts too.
  return int64_t{lua_gc(lua, LUA_GCCOUNT, 0)} * 1024 + lua_gc(lua, LUA_GCCOUNTB, 0);
}

}  // namespace motte::inline host
