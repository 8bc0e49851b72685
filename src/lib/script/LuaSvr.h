#pragma once

#include <unordered_set>

#include "host/core/OrderedMap.h"
#include "host/script/LuaState.h"
#include "lib/control/Hook.h"

namespace motte {

/// The Lua runtime: the one state, the binding of the classes, and script files by their resource paths.
class LuaSvr : public Object {
 public:
  /// The scene object that binds the classes.
  static constexpr std::string_view kProxyName = "LuaSvrProxy";

  LuaSvr();
  ~LuaSvr() override;

  /// Binds the classes over the next few frames, reporting from 0 to 100, and then calls `complete`.
  void init(Callback<void(int)> progress, Action complete);
  LuaState& mainState() const { return *_mainState; }

  /// Runs the file, calls the global function "main" that it defines, and gives that one's result. A missing file and
  /// an error in the script are logged, and give none.
  Value start(std::string_view path);
  /// The same, but those failures throw `Error`.
  Value StartOrThrow(std::string_view path);
  /// `StartOrThrow` for a window's or an item's script, which may do without "main" and return its table itself.
  Value StartComponentScript(std::string_view path);

  /// A script's unscrambled bytes; nothing when it cannot be read.
  static std::optional<Bytes> loadFile(const std::string& fn);
  /// Empties the byte cache and `cacheLuaBytes`.
  static void ClearFileBuff();

  /// The paths whose bytes are kept once they are read, because they are run again and again.
  static inline std::unordered_set<std::string> cacheLuaBytes;
  /// When set, it reads the files in place of the asset facade.
  static inline LuaState::Loader loaderDelegate;
  /// Reads a script through the asset facade, which connects it at start-up.
  static inline Hook<std::optional<Bytes>(const std::string& path)> readAsset;

 private:
  Ref<LuaFunction> Compile(std::string_view path);

  static inline TextMap<std::optional<Bytes>> _bytesFilePathMap;

  Ref<LuaState> _mainState;
};

}  // namespace motte
