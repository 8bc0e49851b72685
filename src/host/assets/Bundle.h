#pragma once

#include "host/assets/AssetCache.h"
#include "host/assets/BundleFile.h"

namespace motte::inline host {

class BundleRequest;

/// An open bundle. It stays open, whoever holds it, until it is unloaded. What its files refer to is looked for in all
/// open bundles and then among the built-in resources, so open its dependencies before loading from it. Main thread
/// only.
class Bundle final : public Object {
 public:
  /// Opens the bundle that starts `offset` bytes into the file. Empty, with the reason in the log, when the file is
  /// missing or damaged or a bundle of the same name is open.
  static Ref<Bundle> Open(const std::string& path, int64_t offset = 0);
  /// The same, with the file read on another thread.
  static Ref<BundleRequest> OpenAsync(std::string path, int64_t offset = 0);
  /// Throws `Error` when a bundle of the same name is open.
  static Ref<Bundle> Open(BundleFile file);

  /// In the order they were opened.
  static std::vector<Ref<Bundle>> AllOpen();
  /// The open bundle of that name, or an empty reference.
  static Ref<Bundle> Find(std::string_view name);
  static void UnloadAll(bool withObjects);
  /// Frees the assets, built-in ones included, that nobody holds. They are decoded again when they are next asked for.
  static void ReleaseUnusedAssets();

  /// Its file's name without the extension: "4f1c" for "4f1c.assetbundles".
  const std::string& name() const { return _name; }
  std::string ToString() const override { return _name; }
  /// True when it holds nothing but scenes, which only `SceneLoader` loads.
  bool isSceneBundle() const;

  /// The main object of the file with that asset name: an `Asset`, or a template's dormant `SceneObject`. None when
  /// there is no such file, when it is a scene, and when it cannot be decoded, which is logged.
  Value Load(std::string_view assetName);
  /// Every object of every file, sprites and meshes included.
  Values LoadAll();
  /// Closes the bundle. `withObjects` also unloads the assets and destroys the templates that came from it. Afterwards
  /// it is destroyed and loads nothing.
  void Unload(bool withObjects);

 private:
  friend class BundleRequest;
  friend class SceneLoader;

  explicit Bundle(BundleFile file);

  static Ref<Bundle> OpenOrLog(std::string_view path, const std::function<BundleFile()>& read);
  /// The resolver of bundled files. What cannot be found is logged.
  static Values Resolve(const AssetFile& from, std::string_view path);
  /// Among the open bundles, by the file's name without its extension; null when there is none.
  static const AssetFile* FindScene(std::string_view name);
  Values TryLoad(const AssetFile& file);

  std::string _name;
  std::vector<AssetFile> _files;
  TextMap<const AssetFile*> _byName;
  AssetCache _cache{&Resolve};
};

}  // namespace motte::inline host
