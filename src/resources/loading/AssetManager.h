#pragma once

#include <tuple>

#include "resources/bundles/AssetFetch.h"

namespace motte::inline host {
class Bundle;
class BundleManifest;
class BundleRequest;
class Component;
}  // namespace motte::inline host

namespace motte {

class ABAdapter;
class ABAsset;
class ResVO;

/// The one way to load what the game shows. Paths are resource paths. Loads with a callback take them with or without
/// the resource root; the synchronous ones always put the root in front. The build flags choose between bundles, the
/// built-in resources and loose files. Main thread only.
///
/// From bundles, a load before the manifest is there, or of a path that no version list knows, is logged and never
/// answered. One whose bundle cannot be opened or decoded is answered with none.
class AssetManager : public Object {
 public:
  /// The boot component, which runs the framework's routines.
  static inline Handle<Component> gameStartMono;
  static inline std::string replace_assetbundleName = ".assetbundles";
  /// Empty until `InitAliasVersion`.
  static inline std::string package_version;
  /// The folder of built-in storage that the loose-file mode reads: the package's own, unless another has been set.
  /// Setting an empty one goes back to the package's.
  static std::string streamingAssets();
  static void SetStreamingAssets(std::string folder);

  static ABAdapter& abAdapter();
  /// Whether bundles are opened at once, or one a frame in the background.
  static bool isSyncLoadAB();
  static void SetIsSyncLoadAB(bool sync);

  /// The step of every frame: opens bundles and answers loads.
  static void Update();
  /// Unloads every bundle, drops the manifest, and forgets the loads and grouped downloads under way.
  static void DestroyAll();

  /// Calls `action` before it returns; with none when the game does not load from bundles. Throws `Error` when the
  /// manifest cannot be read, since nothing can be loaded then.
  static void LoadAllManifest(const Callback<void(Ref<BundleManifest>)>& action);
  static Ref<BundleManifest> GetManifest();
  /// Direct and indirect ones, by their server names. Nothing without a manifest.
  static std::optional<std::vector<std::string>> GetAllDependencies(std::string_view assetBundleName);

  /// Answers at once when the bundle is open. A missing bundle is downloaded first, in the front queue.
  static void LoadAsset(std::string_view path, const AssetCallback& action, const Value& parm = {});
  /// The index is the priority of a download: below 0 the front queue, from 999 on the last one. With `isABPackage`
  /// the answer is an array of all the bundle's objects.
  static void LoadAssetBackground(std::string_view path, const AssetCallback& action, const Value& parm = {},
                                  bool isABPackage = false, int backgrounpIndex = 0);
  /// Calls `oneAction` for each asset and then `allAction`. A path given twice throws `Error` before anything loads.
  static void LoadAssets(const std::vector<std::string>& paths, const Callback<void(const Value& parm)>& allAction,
                         const AssetCallback& oneAction = {}, const Value& parm = {});
  // These answer with an `Array` of all the bundle's objects.
  static void LoadSpritesAsset(std::string_view path, const AssetCallback& action, const Value& parm = {});
  static void LoadMeshesAsset(std::string_view path, const AssetCallback& action, const Value& parm = {});
  /// Holds back the answers for a file that is a bundle of its own, until it is asked for again.
  static void StopLoadAsset(std::string_view path);

  // These never download or decode, and give none for what they cannot read.
  static Value LoadAssetSync(std::string_view path);
  static std::optional<std::string> LoadTextFileStringSync(std::string_view path);
  /// Scripts and "_jit" data come unscrambled.
  static std::optional<Bytes> LoadTextFileByteSync(std::string_view path);

  /// Whether a version list has the path's bundle, downloaded or not.
  static bool HasAsset(std::string_view path);
  /// Whether a loose file is listed and installed.
  static bool HasAssetsInNotAB(std::string_view name);
  /// Where an installed loose file is on the disk.
  static std::string LooseFilePath(std::string_view name);
  /// Whether the record's version of its file is on the device.
  static bool CheckResExists(const ResVO& resVO);
  /// Whether a load of the path waits for a download; then that download's progress from 0 to 1 and its size in bytes,
  /// both 0 until it starts.
  static std::tuple<bool, float, int64_t> CheckPathNeedDown(std::string_view path);
  /// Downloads one resource ahead of its use. The outcome is an event.
  static void DownLoadAsset(ResVO& resVO);

  /// Releases the asset, and its bundle when nothing else was fetched from that.
  static void DestroyAsset(std::string_view path);
  static void ClearAsset(std::string_view /*path*/) {}
  /// Makes the first bundle a dependency of the second alone. Both are bundle paths; false unless both are registered.
  static bool AddCustomLoadDependencies(std::string_view asssetsPath, std::string_view parentPath);

  // By a bundle's local path.
  static bool HasAB(std::string_view path);
  static Ref<ABAsset> GetAB(std::string_view path);
  /// None unless that bundle is open.
  static Value GetAssetsByPath(std::string_view pathName);
  static int GetAssetBundleLoadingCount();

  // These find a packaged bundle in the asset pack too.
  static Ref<Bundle> AssetBundle_LoadFromFile(const std::string& path);
  static Ref<BundleRequest> AssetBundle_LoadFromFileAsync(const std::string& path);
  /// The record's bundle when it is open already.
  static Ref<Bundle> GetAssetBundleFromSystem(const ResVO* resVO);

  static std::string DoAliasPath(std::string_view path) { return std::string(path); }
  static void InitAliasVersion();
  /// In lower case.
  static std::string GetMD5WithString(std::string_view input);

 private:
  /// The installed manifest, or else the packaged one.
  static Ref<BundleManifest> ReadManifest();
};

}  // namespace motte
