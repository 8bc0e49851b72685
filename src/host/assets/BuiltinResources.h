#pragma once

#include <optional>

#include "host/assets/AssetFile.h"

namespace motte::inline host {

class AssetCache;
class SceneObject;

/// What can be loaded without any bundle: the package's resources, and behind them the files of builtin/. A path may
/// leave out the extension: "UI/Alert/GameAlert". A file that cannot be decoded is logged and counts as missing.
class BuiltinResources {
 public:
  // Main thread only.
  /// The file's main object: an `Asset`, or a template's dormant `SceneObject`. None when there is no such file.
  static Value Load(std::string_view path);
  /// All its objects, sprites and meshes included.
  static Values LoadAll(std::string_view path);
  /// The dormant template, for `SceneObject::Instantiate`; empty when there is none.
  static Handle<SceneObject> LoadTemplate(std::string_view path);

  /// Makes the package's shaders known by their names, in front of the compiled-in ones. Opening a package calls it.
  static void KeepShaders();

  // Any thread. Nothing when there is no such text file.
  /// Without a byte-order mark.
  static std::optional<std::string> LoadText(std::string_view path);
  static std::optional<Bytes> LoadBytes(std::string_view path);

 private:
  friend class Bundle;
  friend class SceneLoader;

  static Values Resolve(const AssetFile& from, std::string_view path);
  /// By the file's name without its extension, in any folder.
  static std::optional<AssetFile> FindScene(std::string_view name);
  static Values TryLoad(std::string_view path, bool (*filter)(std::string_view path));
  static AssetCache& cache();
};

}  // namespace motte::inline host
