#pragma once

#include <string>

#include "host/core/OrderedMap.h"

namespace motte::inline host {

class Hashtable;

/// The app package that `motte pack` writes. docs/game-folder.md has its layout.
struct Package {
  /// The names of its parts.
  static constexpr std::string_view kInfoFile = "package.json", kResourcesFolder = "resources",
                                    kStorageFolder = "assets";

  /// Makes the folder this run's package: sets `Roots::package` and puts the package's settings into `Settings`. Throws
  /// `Error`, and changes nothing, when the folder is no package.
  static Package Open(const std::string& folder);
  /// The folder of built-in storage in this run's package.
  static std::string storageFolder();

  /// Reads "name", "version", "settings" and "layers", as game.json and `kInfoFile` have them. Throws `Error` for bad
  /// ones.
  static Package Decode(const Hashtable& info);
  /// The text of `kInfoFile`.
  std::string Encode() const;

  /// Fit to be a folder's name.
  std::string name;
  std::string version;
  OrderedMap<std::string, std::string> settings;
  /// The names that the game gives to layers, with their numbers.
  OrderedMap<std::string, int> layers;
};

}  // namespace motte::inline host
