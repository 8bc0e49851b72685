#pragma once

#include <optional>
#include <vector>

#include "host/assets/Package.h"

namespace motte {

/// A game's game.json.
struct GameConfig {
  /// Pieces of paths. A list covers each path that contains one of them.
  struct PathList {
    bool Covers(std::string_view path) const;

    std::vector<std::string> fragments;
  };

  static constexpr std::string_view kFileName = "game.json";

  /// Throws an `Error` that names the file.
  static GameConfig Read(const std::string& gameFolder);

  Package package;
  PathList onDemand, uncompressed, unarchived;
  std::optional<int> archiveParts;
  bool assetPack = false;
  int scramblingKey = 0;
  // From the settings of the build flags, which decide where the running game looks for its files.
  bool isRelease = true, isResources = false, isScriptResource = false;
};

}  // namespace motte
