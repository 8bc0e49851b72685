#pragma once

#include "host/assets/AssetFile.h"
#include "pack/GameConfig.h"
#include "pack/PackWork.h"

namespace motte {

/// A file of a game folder.
struct SourceFile : AssetFile {
  enum class Area {
    Bundled,
    Loose,
    Builtin,
    Plain,  ///< A bundled text as it was written, for a game that reads texts from the disk. `path` is in the package.
  };

  /// The folder of the game that holds an area's files, whose `path` starts below it.
  static std::string_view FolderOf(Area area);
  /// `path` as the framework spells it: "Assets/ResourcesData/UI/Alert.prefab", "CustomDatas/Audio/Music.bnk".
  std::string resourcePath() const;

  Area area;
  /// Its path in the game folder, for messages. It stays when the file is packed under another name.
  std::string origin;
};

/// The files of a game folder, each in the form in which it is packed.
using GameSources = std::vector<SourceFile>;

/// Throws an `Error` that names the file for one that cannot be packed.
GameSources ReadGameSources(const std::string& gameFolder, const GameConfig& config, const PackWork& work);

/// For a game that loads no bundles: makes the bundled files built-in resources. Throws `Error` for one whose path is
/// taken there.
void MakeBundledFilesBuiltIn(GameSources& sources);

}  // namespace motte
