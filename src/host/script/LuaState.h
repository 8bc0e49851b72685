#pragma once

#include <memory>

#include "host/script/LuaFunction.h"
#include "host/script/LuaTable.h"

namespace motte::inline host {

/// One LuaJIT state with its standard libraries and the bridge to the described classes. Main thread only.
///
/// Values cross like this: nil is none; a Lua number is a double; tables and functions are `LuaTable` and
/// `LuaFunction`; an object is one userdata however often it crosses; an `Array` is copied into a sequence; any other
/// `Callable` becomes a function; a destroyed object arrives in Lua as nil.
class LuaState : public Object {
 public:
  /// A C function that opens a Lua library.
  using LibraryOpener = int (*)(lua_State*);
  /// The source or bytecode behind a name given to `require`, `dofile` or `loadfile`; nothing when there is none.
  using Loader = std::function<std::optional<Bytes>(const std::string& name)>;

  static LibraryOpener cjsonOpener();

  LuaState();
  ~LuaState() override;

  /// Makes every reference into the state inert and frees it. Called from inside a script, the freeing waits until
  /// that call has ended.
  void Close();
  bool isOpen() const;

  /// Makes the class reachable by its full name. Its members are bound when a script first uses them.
  void Bind(const Type& type);
  /// Binds every listed class.
  void BindAll();
  /// Offers a native library to `require`.
  void Preload(std::string_view name, LibraryOpener opener);
  /// Scripts load other scripts through it alone, never from the disk. A `require` that it cannot serve is logged and
  /// gives nothing.
  void SetLoader(Loader loader);

  /// Throws `Error` when the chunk does not compile. `name` shows in error messages and tracebacks.
  Ref<LuaFunction> Compile(std::string_view chunk, std::string_view name);
  Ref<LuaTable> globals();
  Ref<LuaTable> NewTable();
  /// What the scripts hold, in bytes.
  int64_t memoryInUse() const;

 private:
  Bridge& open() const;
  /// `Compile` under a chunk name of the caller's making.
  Ref<LuaFunction> Load(std::string_view chunk, const std::string& chunkName);
  /// The framework's own chunks, whose functions scripts cannot take apart.
  Ref<LuaFunction> CompileOwn(std::string_view chunk, std::string_view name);

  std::shared_ptr<Bridge> _bridge;
  /// `load` as Lua has it, for the package's own chunks.
  Ref<LuaFunction> _packageLoad;
};

}  // namespace motte::inline host
