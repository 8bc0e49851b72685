/*
 * Routes each load by the build flags: without bundles to the built-in resources or the project
 * tree, otherwise to an asynchronous or a synchronous bundle loader. Both bundle loaders work on
 * one `ABAdapter`, which the release, query and per-frame functions use too. `LoadAllManifest` has
 * to come before any bundle load, and again after `DestroyAll`, because loads stop at a missing
 * manifest. Texts can take a way of their own, from loose files, even while other assets come from
 * bundles.
 */
#include "resources/loading/AssetManager.h"

#include <fmt/format.h>

#include <set>

#include "host/assets/BuiltinResources.h"
#include "host/assets/BundleManifest.h"
#include "host/assets/TextAsset.h"
#include "host/core/Digest.h"
#include "host/core/Error.h"
#include "host/core/Log.h"
#include "host/files/Files.h"
#include "lib/logging/LogManager.h"
#include "lib/util/PredefineUtil.h"
#include "resources/bundles/ABAdapter.h"
#include "resources/bundles/AssetPackManager.h"
#include "resources/downloads/DownLoadDynResComponent.h"
#include "resources/downloads/DynamicDownManager.h"
#include "resources/loading/EditorLoadResources.h"
#include "resources/loading/LoadAsynAB.h"
#include "resources/loading/LoadResources.h"
#include "resources/loading/LoadSyncAB.h"
#include "resources/paths/PersistentFileUtil.h"
#include "resources/paths/Scrambling.h"
#include "resources/paths/TypeAB.h"
#include "resources/versions/GameVersion.h"

namespace motte {
namespace {

struct State {
  Ref<BundleManifest> mainAllfest;
  Ref<ABAdapter> abAdapter = New<ABAdapter>();
  Ref<DownLoadDynResComponent> loadDynRes = New<DownLoadDynResComponent>();
  // Both loaders receive the adapter while `State` is being built. Members are initialised in the
  // order of their declaration, so `abAdapter` must stay above them.
  LoadAsynAB loadAsynAB{abAdapter};
  LoadSyncAB loadSyncAB{abAdapter};
  LoadResources loadResources;
  EditorLoadResources editorLoadResources;
  /// Empty for the package's own.
  std::string streamingAssets;
};

State& state() { return Singleton<State>(); }

// Sprites and meshes differ only without bundles. The bundle loader is merely told whether
// everything in the bundle is wanted.
enum class Wanted { OneAsset, Sprites, Meshes };

/// Logs the path when there is none.
bool HasManifestFor(std::string_view path) {
  if (!state().mainAllfest) LogManager::instance().LogNormal(fmt::format("AB配置文件Manifest还没加载！  {}", path));
  return static_cast<bool>(state().mainAllfest);
}

// Serves both kinds of load: callers with a callback ignore the returned value, and
// `LoadAssetSync` passes an empty callback and uses that value.
Value LoadWithoutBundles(const std::string& path, Wanted wanted, const AssetCallback& action, const Value& parm) {
  if (PredefineUtil::IS_RELEASE()) {
    LoadResources& loader = state().loadResources;
    if (wanted == Wanted::Sprites) return loader.LoadSpriteResource(path, action, parm);
    if (wanted == Wanted::Meshes) return loader.LoadMeshResource(path, action, parm);
    return loader.LoadResource(path, action, parm);
  }
  const EditorLoadResources& loader = state().editorLoadResources;
  if (wanted == Wanted::Sprites) return loader.LoadSpritesResource(path, action, parm);
  if (wanted == Wanted::Meshes) return loader.LoadMeshesResource(path, action, parm);
  return loader.LoadResource(path, action, parm);
}

// The default priority of -1 puts a needed download into the front queue. Without a manifest the
// load ends here, and `action` is not called.
void Load(std::string_view path, Wanted wanted, const AssetCallback& action, const Value& parm, int priority = -1) {
  if (PredefineUtil::IS_RESOURCES()) {
    LoadWithoutBundles(PathData::Prefixed(path), wanted, action, parm);
  } else if (HasManifestFor(path)) {
    state().loadAsynAB.JLoadAsynFromFile(path, action, parm, wanted != Wanted::OneAsset, priority);
  }
}

// This covers texts, scripts and other loose files. With `IS_SCRIPT_RESOURCE` alone, the other
// assets still come from bundles.
bool ReadsLooseFiles() { return PredefineUtil::IS_RESOURCES() || PredefineUtil::IS_SCRIPT_RESOURCE(); }

/// A release build has its loose files in built-in storage; any other reads the project tree.
std::string LooseFileOf(std::string_view path) {
  // In a release build "ui/a.lua" becomes "ui/a.txt" below the storage folder. Elsewhere it is
  // "Script/ui/a.lua" below the data folder, while "ui/a.bytes" is "ResourcesData/ui/a.bytes".
  if (PredefineUtil::IS_RELEASE()) return AssetManager::streamingAssets() + "/" + Text::Replace(path, ".lua", ".txt");
  const size_t extension = path.find(".lua");
  const bool isScript = extension > 0 && extension != std::string_view::npos;
  return fmt::format("{}/{}/{}", PathData::dataFolder(), isScript ? "Script" : "ResourcesData", path);
}

/// Without a byte-order mark. The project tree has the sources of the compiled tables.
std::optional<Bytes> ReadLooseFile(std::string_view path) {
  // Outside a release build "basedata_jit/item.bytes" is read from "basedata/item.txt". A path
  // with ".lua" in it is left as it is.
  const bool wantsSource =
      !PredefineUtil::IS_RELEASE() && Text::Contains(path, "basedata_jit") && !Text::Contains(path, ".lua");
  const std::string file = LooseFileOf(
      wantsSource ? Text::Replace(Text::Replace(path, "basedata_jit", "basedata"), ".bytes", ".txt") : path);
  if (!Files::IsFile(file)) return std::nullopt;
  return Bytes(Text::WithoutByteOrderMark(Files::Read(file)));
}

Ref<TextAsset> LoadPackedText(std::string_view path) {
  if (!HasManifestFor(path)) return nullptr;
  // The root goes on first, and then the packed name is formed. `HasAsset` builds its name the
  // same way, so the two must change together or they will answer for different files.
  return state().loadSyncAB.JLoadSyncFromFile(Scrambling::PackedPath(PathData::Rooted(path))).As<TextAsset>();
}

}  // namespace

std::string AssetManager::streamingAssets() {
  return state().streamingAssets.empty() ? PathData::builtinStorage() : state().streamingAssets;
}

void AssetManager::SetStreamingAssets(std::string folder) { state().streamingAssets = std::move(folder); }

ABAdapter& AssetManager::abAdapter() { return *state().abAdapter; }

bool AssetManager::isSyncLoadAB() { return abAdapter().isSyncLoadAB; }

void AssetManager::SetIsSyncLoadAB(bool sync) { abAdapter().isSyncLoadAB = sync; }

void AssetManager::Update() {
  abAdapter().Update();
  DynamicDownManager::instance().Update();
}

void AssetManager::DestroyAll() {
  abAdapter().DestroyAll();
  // The adapter is emptied and set up again, not replaced, because both loaders were built with
  // this very object.
  abAdapter().Init();
  state().mainAllfest = nullptr;
  state().loadAsynAB.Reset();
  // The callbacks of its downloads die with it.
  state().loadDynRes = New<DownLoadDynResComponent>();
}

void AssetManager::LoadAllManifest(const Callback<void(Ref<BundleManifest>)>& action) {
  Log::Info("AssetPackManager.openState" + Value(AssetPackManager::openState()).ToString());
  // Without bundles the manifest is left unread. When reading throws, `action` is not called and
  // the previous manifest stays.
  if (!PredefineUtil::IS_RESOURCES()) state().mainAllfest = ReadManifest();
  action(state().mainAllfest);
}

Ref<BundleManifest> AssetManager::GetManifest() { return state().mainAllfest; }

std::optional<std::vector<std::string>> AssetManager::GetAllDependencies(std::string_view assetBundleName) {
  if (!state().mainAllfest) return std::nullopt;
  return state().mainAllfest->GetAllDependencies(assetBundleName);
}

void AssetManager::LoadAsset(std::string_view path, const AssetCallback& action, const Value& parm) {
  Load(path, Wanted::OneAsset, action, parm);
}

void AssetManager::LoadAssetBackground(std::string_view path, const AssetCallback& action, const Value& parm,
                                       bool isABPackage, int backgrounpIndex) {
  // `Sprites` stands here for all the bundle's objects. Without bundles the same flag picks the
  // sprite loader.
  Load(path, isABPackage ? Wanted::Sprites : Wanted::OneAsset, action, parm, backgrounpIndex);
}

void AssetManager::LoadAssets(const std::vector<std::string>& paths, const Callback<void(const Value&)>& allAction,
                              const AssetCallback& oneAction, const Value& parm) {
  // An empty list gets a warning only; `allAction` is not called.
  if (paths.empty()) return LogManager::instance().LogWarning("LoadAssets需要加载的资源为空");
  std::set<std::string_view> seen;
  for (const std::string& path : paths) {
    if (!seen.insert(path).second) throw Error(fmt::format("LoadAssets was given {} twice", path));
  }

  // The counter starts at the full number because a load may answer before the next one starts. It
  // lives in the closure, so copies of `answer` must share it. A path that is never answered keeps
  // it above 0, and `allAction` then never comes.
  const AssetCallback answer = [pending = paths.size(), allAction, oneAction](const Value& asset,
                                                                              const Value& given) mutable {
    // Decided before `oneAction` runs, since that call may bring in further answers. With two
    // paths, if the first call sets off the second answer, the inner one sees 0 and calls
    // `allAction`; the outer one keeps its false. Testing the counter afterwards would find 0
    // twice and call `allAction` twice.
    const bool isLast = --pending == 0;
    oneAction(asset, given);
    if (isLast) allAction(given);
  };
  for (const std::string& path : paths) LoadAsset(path, answer, parm);
}

void AssetManager::LoadSpritesAsset(std::string_view path, const AssetCallback& action, const Value& parm) {
  Load(path, Wanted::Sprites, action, parm);
}

void AssetManager::LoadMeshesAsset(std::string_view path, const AssetCallback& action, const Value& parm) {
  Load(path, Wanted::Meshes, action, parm);
}

void AssetManager::StopLoadAsset(std::string_view path) { abAdapter().StopLoadAsset(path); }

Value AssetManager::LoadAssetSync(std::string_view path) {
  const std::string rooted = PathData::Rooted(path);
  if (PredefineUtil::IS_RESOURCES()) return LoadWithoutBundles(rooted, Wanted::OneAsset, {}, {});
  return HasManifestFor(rooted) ? state().loadSyncAB.JLoadSyncFromFile(rooted) : Value();
}

std::optional<std::string> AssetManager::LoadTextFileStringSync(std::string_view path) {
  if (ReadsLooseFiles()) {
    const std::optional<Bytes> bytes = ReadLooseFile(path);
    return bytes ? std::optional(Text::FromBytes(*bytes)) : std::nullopt;
  }
  // No unscrambling is applied here, unlike in `LoadTextFileByteSync`, so this suits packed files
  // that are stored plain.
  const Ref<TextAsset> asset = LoadPackedText(path);
  return asset ? std::optional(asset->text()) : std::nullopt;
}

std::optional<Bytes> AssetManager::LoadTextFileByteSync(std::string_view path) {
  if (ReadsLooseFiles()) return ReadLooseFile(path);
  const Ref<TextAsset> asset = LoadPackedText(path);
  if (!asset) return std::nullopt;
  // The test takes the rooted path, not the packed name under which the asset was loaded. Loose
  // files have returned before it.
  if (!Scrambling::AppliesTo(PathData::Rooted(path))) return asset->bytes();
  return Scrambling::Apply(asset->bytes(), Scrambling::Key());
}

bool AssetManager::HasAsset(std::string_view path) {
  if (ReadsLooseFiles()) return Files::IsFile(LooseFileOf(path));
  return HasManifestFor(path) &&
         GameVersion::instance().GetBundleOfAsset(Scrambling::PackedPath(PathData::Rooted(path)));
}

std::string AssetManager::LooseFilePath(std::string_view name) {
  // The name goes straight below the data folder, without the "Script" or "ResourcesData" part
  // that `LooseFileOf` adds.
  if (ReadsLooseFiles()) return fmt::format("{}/{}", PathData::dataFolder(), name);
  return PersistentFileUtil::GetPersistentFilePath(name);
}

bool AssetManager::HasAssetsInNotAB(std::string_view name) {
  if (ReadsLooseFiles()) return Files::IsFile(LooseFilePath(name));
  // An on-demand download enters no row, so without an archive only the package may list the file.
  const GameVersion& version = GameVersion::instance();
  return (version.GetCurNotABResVO(name) || version.GetStreamNotABResVO(name)) && PersistentFileUtil::IsExistFile(name);
}

// The package's copy counts only while its hash is the current one. With "a1" packaged and "b2"
// current, just a persistent file will do; with "a1" in both, either place will.
bool AssetManager::CheckResExists(const ResVO& resVO) {
  const auto findIn = [&](const GameVersion::Lists& lists) {
    return (resVO.isCustomAsset ? lists.looseFiles : lists.bundles)->Find(resVO.name);
  };
  const Ref<ResVO> packaged = findIn(GameVersion::instance().packaged());
  const Ref<ResVO> current = findIn(GameVersion::instance().current());
  // A file that the package does not list, or lists with another hash, can only have come by
  // download.
  if (!packaged || (current && current->abHashStr != packaged->abHashStr)) return resVO.isPersistentFile();
  // Without a current row there is no hash to compare, so the given record itself is asked about
  // both places.
  if (!current) return resVO.isPersistentFile() || resVO.isStreamingFile();
  return current->isPersistentFile() || packaged->isStreamingFile();
}

std::tuple<bool, float, int64_t> AssetManager::CheckPathNeedDown(std::string_view path) {
  return state().loadAsynAB.CheckResInDown(path);
}

void AssetManager::DownLoadAsset(ResVO& resVO) {
  if (PredefineUtil::IS_RESOURCES()) return;
  if (!state().mainAllfest) {
    return LogManager::instance().LogNormal("AB配置文件Manifest还没加载，不能启动预下载！  " + resVO.name);
  }
  // The local reference keeps the component alive through the call, even if `DestroyAll` puts a
  // new one in its place meanwhile.
  const Ref<DownLoadDynResComponent> downloader = state().loadDynRes;
  downloader->DownLoadAsset(&resVO);
}

void AssetManager::DestroyAsset(std::string_view path) { abAdapter().DestroyAsset(path); }

bool AssetManager::AddCustomLoadDependencies(std::string_view asssetsPath, std::string_view parentPath) {
  // Without bundles there is nothing to link, so this counts as done.
  if (PredefineUtil::IS_RESOURCES()) return true;
  const Ref<ResVO> child = GameVersion::instance().GetResVOByResourcePath(asssetsPath);
  const Ref<ResVO> parent = GameVersion::instance().GetResVOByResourcePath(parentPath);
  if (!child || !parent) return false;
  const ABAdapter& registry = abAdapter();
  // The version records lead from resource paths to the local paths by which the adapter knows its
  // bundles.
  return state().loadAsynAB.AddCunstomLoadDependenciesAsset(registry.LocalPathOf(*child),
                                                            registry.LocalPathOf(*parent));
}

bool AssetManager::HasAB(std::string_view path) { return abAdapter().HasAB(path); }

Ref<ABAsset> AssetManager::GetAB(std::string_view path) { return abAdapter().GetAB(path); }

Value AssetManager::GetAssetsByPath(std::string_view pathName) {
  const Ref<ABAsset> record = GetAB(pathName);
  // This only looks: a bundle that is unknown, discarded or not fully loaded gives an empty value,
  // and no load is started.
  if (!record || record->isDiscard || record->abState != ABAsset::ABState::LoadOk) return {};
  return record->GetAssetByName(TypeAB::GetFileABName(pathName));
}

int AssetManager::GetAssetBundleLoadingCount() { return abAdapter().GetLoadingCount(); }

void AssetManager::InitAliasVersion() {
  // The first text that is not empty is kept for good. After a missing or empty one, the next call
  // reads again.
  if (package_version.empty()) package_version = BuiltinResources::LoadText("AliasNameExt").value_or("");
}

std::string AssetManager::GetMD5WithString(std::string_view input) { return Text::ToLower(Md5::Of(input)); }

}  // namespace motte
