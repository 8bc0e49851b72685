// The part of `AssetManager` that finds bundle files and opens them.

#include <fmt/format.h>

#include "host/assets/BundleManifest.h"
#include "host/assets/BundleRequest.h"
#include "host/core/Error.h"
#include "host/core/Log.h"
#include "lib/control/GameControl.h"
#include "lib/logging/LogManager.h"
#include "resources/bundles/AssetPackManager.h"
#include "resources/loading/AssetManager.h"
#include "resources/paths/PathData.h"
#include "resources/paths/PersistentFileUtil.h"
#include "resources/paths/StreamingFileUtil.h"
#include "resources/versions/ResVO.h"

namespace motte {
namespace {

/// The file on the disk, and the offset in it, where the bundle of a local path starts.
std::pair<std::string, int64_t> Locate(const std::string& path) {
  // The local path of an empty name is the part that the paths of packaged bundles begin with.
  // Cutting it off leaves the name by which the asset packs are asked.
  const std::string root = StreamingFileUtil::GetWWWStreamFilePath("");
  // A path outside that root, such as one in the persistent folder, is not looked up in the packs
  // and is opened from its own file at offset 0.
  if (AssetPackManager::openState() && path.starts_with(root)) {
    const AssetPackPathVO location = AssetPackManager::GetAssetPath(path.substr(root.size()));
    if (location.assetPackRes()) return {location.path, location.offset};
  }
  return {StreamingFileUtil::DiskPathOf(path), 0};
}

// The caller has already settled where the file lies, so unlike `Locate` this does not test the
// path but takes `inStreamingAsset` as the answer. The result may be null.
Ref<Bundle> OpenManifestBundle(const std::string& file, const std::string& diskPath, bool inStreamingAsset) {
  if (!AssetPackManager::openState()) return Bundle::Open(diskPath);

  const AssetPackPathVO location = AssetPackManager::GetAssetPath(file);
  // An installed copy wins over the pack: even if the pack has the file too, `diskPath` is opened
  // then.
  const bool fromPack = inStreamingAsset && location.assetPackRes();
  if (fromPack) {
    Log::Info(
        fmt::format("Find packPathVO , assetPack:{},offset:{},inStreamingAsset:True", location.path, location.offset));
  } else if (inStreamingAsset) {
    Log::Info("assetPack State == true , but the packPathVO undefind the localtion inStreamingAsset:True");
  }
  Ref<Bundle> bundle =
      fromPack ? Bundle::Open(location.path, static_cast<int64_t>(location.offset)) : Bundle::Open(diskPath);
  // A failure is only logged here. The empty result goes back to `ReadManifest`, which decides
  // what follows.
  if (!bundle) {
    LogManager::instance().LogError(
        fmt::format("加载ABAsset 失败,请检查AssetPack的资源是否完整 以及加载路径是否正确 assetpack:{},offset:{}",
                    location.path, location.offset));
  }
  return bundle;
}

}  // namespace

// Prefers the installed copy to the packaged one. It never returns null: a caller gets the
// manifest or an `Error`.
Ref<BundleManifest> AssetManager::ReadManifest() {
  const std::string file = PathData::InBundleFolder(PathData::MAIN_FEAST_NAME);
  const bool isInstalled = PersistentFileUtil::IsExistFile(file);
  const std::string diskPath = isInstalled
                                   ? PersistentFileUtil::GetPersistentFilePath(file)
                                   : StreamingFileUtil::DiskPathOf(StreamingFileUtil::GetWWWStreamFilePath(file));

  Ref<BundleManifest> manifest;
  // A bundle that does not open leaves `manifest` empty, so it ends in the same failure below as a
  // bundle without a manifest in it.
  if (const Ref<Bundle> bundle = OpenManifestBundle(file, diskPath, !isInstalled)) {
    manifest = bundle->Load(BundleManifest::kAssetName).As<BundleManifest>();
    bundle->Unload(false);
  }
  if (manifest) return manifest;
  // The next start then goes back to the packaged resources.
  if (isInstalled) GameControl::repairAtNextStart();
  throw Error(fmt::format("The bundle manifest {} cannot be read", diskPath));
}

Ref<Bundle> AssetManager::AssetBundle_LoadFromFile(const std::string& path) {
  const auto [file, offset] = Locate(path);
  return Bundle::Open(file, offset);
}

Ref<BundleRequest> AssetManager::AssetBundle_LoadFromFileAsync(const std::string& path) {
  const auto [file, offset] = Locate(path);
  return Bundle::OpenAsync(file, offset);
}

// Searches by bundle name, not by path, and opens nothing itself. Null stands both for a missing
// record and for a bundle that was not found.
Ref<Bundle> AssetManager::GetAssetBundleFromSystem(const ResVO* resVO) {
  const auto trace = [](const std::string& stage) { Log::Info("GetAssetBundleFromSystem-- GetFrom Cache " + stage); };
  trace("Start");
  if (!resVO) {
    trace("Start ,resVO = null");
    return nullptr;
  }
  const std::string name = resVO->GetBundleName();
  trace("Start,abName:" + name);
  Ref<Bundle> bundle = Bundle::Find(name);
  trace((bundle ? "End  target Find:" : "End  target = null,") + name);
  return bundle;
}

}  // namespace motte
