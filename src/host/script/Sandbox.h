#pragma once

// The inside of host/script. Nothing outside the folder includes it.

#include <lua.hpp>
#include <string_view>

namespace motte::inline host {

/// What the chunk names of the framework's own Lua code start with. Their functions keep their upvalues and locals to
/// themselves, since some hold the functions that the scripts were given safer forms of.
constexpr std::string_view kOwnChunkPrefix = "=motte/";

/// Takes out of the scripts' reach whatever would let them crash the process, and leaves the libraries as they are
/// otherwise. Call it once, right after the standard libraries are open.
///
/// - The registry and the native interface: `debug.getregistry` is gone, and the native interface is kept where only
///   C++ finds it, since the 64-bit literals need it alive.
/// - Native state: `debug.getupvalue` and `debug.setupvalue` see no upvalues of C functions or of the framework's own
///   Lua functions, `debug.upvaluejoin` joins none of theirs, and `debug.getlocal` and `debug.setlocal` see no slots of
///   their frames. Nor does `debug.getinfo` give any function that the sandbox or the set-up replaced, such as the
///   `load` that takes bytecode or the `coroutine.resume` without a bound, where such a function stands on a stack
///   under a hook or a coroutine. `string.buffer`, which hands out and takes raw pointers, and `jit.profile`, whose
///   callbacks run unprotected, cannot be required.
/// - Finalizers: LuaJIT raises a finalizer's error wherever the collector took its step, compiled code and native
///   pushes included. So scripts only ever hold a view of a userdata's metatable, whose writes go through to the real
///   one, and every finalizer set through a view runs under a protected call. What fails there is logged.
///   `newproxy` makes its metatables so, and the files' metatable is seen so. `debug.getmetatable` of a userdata gives
///   what `getmetatable` does; `debug.setmetatable` gives a script's own userdata a copy of the table, made the same
///   way, and refuses the bridge's objects, files and 64-bit numbers.
void OpenSandbox(lua_State* lua);

}  // namespace motte::inline host
