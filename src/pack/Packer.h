#pragma once

#include <string>

#include "pack/PackWork.h"

namespace motte {

struct PackSummary {
  std::string name, version;
  /// Without the manifest's.
  size_t bundleCount = 0;
  size_t looseFileCount = 0;
};

/// Turns a game folder into `out`/app and `out`/server, as docs/game-folder.md tells. For bad input it throws an
/// `Error` that names the file and the reason, and `out` stays as it was. Main thread only, once the classes are
/// described.
PackSummary PackGame(const std::string& game, const std::string& out, PackWork::Progress progress = {});

}  // namespace motte
