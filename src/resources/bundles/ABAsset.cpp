/*
 * Carries one bundle record from its opening to its unloading. The record leaves `Loading` through
 * `FinishOpening`, reached by polling in `ActionLoading` or at once from `OpenNow`; a failed
 * opening ends in `LoadOk` too, so code that needs the handle must still test it. Fetches that
 * cannot be answered yet queue up until `UpdateBack`. Links are stored as paths on both sides and
 * looked up through `AssetManager::GetAB` when used, so a record that is gone is skipped.
 */
#include "resources/bundles/ABAsset.h"

#include <fmt/format.h>

#include "host/assets/BundleRequest.h"
#include "host/assets/TextAsset.h"
#include "host/core/Log.h"
#include "lib/logging/LogManager.h"
#include "resources/bundles/ABAdapter.h"
#include "resources/bundles/CommonAssetManager.h"
#include "resources/bundles/Dependencies.h"
#include "resources/bundles/SnManager.h"
#include "resources/loading/AssetManager.h"
#include "resources/paths/TypeAB.h"
#include "resources/versions/ResVO.h"

namespace motte {

ABAsset::ABAsset(std::string path, Ref<ResVO> resVO)
    : sn(SnManager::instance().GetSn()), _path(std::move(path)), _resVO(std::move(resVO)) {}

ABAsset::ABAsset(std::string path, bool isDependencies, Ref<BundleRequest> request, Ref<ResVO> resVO)
    : ABAsset(std::move(path), std::move(resVO)) {
  InitAssetData(std::move(request), nullptr);
  SetIsDependencies(isDependencies);
}

ABAsset::ABAsset(std::string path, Ref<Bundle> bundle, bool isDependencies, Ref<ResVO> resVO)
    : ABAsset(std::move(path), std::move(resVO)) {
  InitAssetData(nullptr, std::move(bundle));
  SetIsDependencies(isDependencies);
}

float ABAsset::progress() const { return _abRequest ? _abRequest->progress() : 0; }

void ABAsset::InitAssetData(Ref<BundleRequest> request, Ref<Bundle> ab) {
  _abRequest = std::move(request);
  _assetbundle = std::move(ab);
  // Without a bundle the state is `Loading` even if there is no request either; `OpenNow` then
  // opens the file itself.
  abState = _assetbundle ? ABState::LoadOk : ABState::Loading;
}

void ABAsset::ActionLoading() {
  if (abState == ABState::Loading && (!_assets.empty() || (_abRequest && _abRequest->isDone()))) FinishOpening();
}

void ABAsset::OpenNow() {
  if (abState != ABState::Loading) return;
  AssetManager::abAdapter().removeReadyStartAb(_path);
  _assetbundle = _abRequest ? _abRequest->bundle() : AssetManager::AssetBundle_LoadFromFile(_path);
  FinishOpening();
}

void ABAsset::FinishOpening() {
  // The state has to change before the call of `Destory` below, which stops short of unloading
  // until it is `LoadOk`.
  abState = ABState::LoadOk;
  InitAssetBundle();
  if (!_assetbundle) LogManager::instance().LogWarning(fmt::format("Failed to load AssetBundle：{}!", _path));
  CommonAssetManager::AbAssetLoad(*this);
  // A release asked for while the bundle was opening only set `isDiscard`; it is carried out here.
  if (isDiscard) Destory();
}

void ABAsset::InitAssetBundle() {
  if (!_assetbundle && _abRequest && _abRequest->isDone()) _assetbundle = _abRequest->bundle();
  if (!_assetbundle) _assetbundle = AssetManager::GetAssetBundleFromSystem(_resVO.get());
}

void ABAsset::SetIsDependencies(bool isDependencies) {
  // Its own path in `_parentMap` stands for direct requests. A path is held once, so two direct
  // requests are undone by one `RemoveParent`.
  if (!isDependencies) AddParent(_path);
}

void ABAsset::RemoveParent(std::string_view parentName) {
  _parentMap.Remove(parentName);
  if (_parentMap.empty()) CommonAssetManager::AbAssetFree(*this);
}

void ABAsset::AddParentSelf(std::string_view wwwPath) {
  AddParent(_path);
  // `childList` does not filter duplicates, so linking again would append each dependency a second
  // time.
  if (!childList.empty()) return;
  for (const Ref<ResVO>& dependency : DependenciesOf(wwwPath)) {
    AddChild(AssetManager::abAdapter().LocalPathOf(*dependency));
    if (const Ref<ABAsset> child = AssetManager::GetAB(childList.back())) child->AddParent(_path);
  }
}

Value ABAsset::GetAssetByName(std::string_view name, bool isABPackage) {
  if (name.empty()) {
    LogManager::instance().LogWarning("从ABAsset中获取的资源名称为空！");
    return {};
  }
  if (const Value* fetched = FindFetched(name, isABPackage)) return *fetched;
  if (isDiscard) {
    LogManager::instance().LogWarning(fmt::format("请不要重被废弃的ABAsset中获取资源：{}", name));
    return {};
  }
  InitAssetBundle();
  if (!_assetbundle) {
    Log::Info(fmt::format("资源获取出现了异常，请检查：{},assets:{}", _path, name));
    return {};
  }

  Value asset;
  if (!_assetbundle->isSceneBundle()) asset = isABPackage ? ToValue(_assetbundle->LoadAll()) : _assetbundle->Load(name);
  // A text is loaded anew on each request. An array from `LoadAll` is not itself a text, so it is
  // kept even if it contains some.
  if (!asset.As<TextAsset>()) {
    Fetched& fetched = _assets[std::string(name)];
    (isABPackage ? fetched.package : fetched.asset) = asset;
  }
  return asset;
}

void ABAsset::GetAssetByName(AssetFetch fetch) {
  // Behind fetches that wait, it waits too, so that the answers keep the order of the requests.
  if (abState == ABState::LoadOk && _fetches.empty() && AreChildrenOpen()) {
    if (fetch.action) fetch.action(GetAssetByName(fetch.name, fetch.isABPackage), fetch.parm);
    return;
  }
  _fetches.push_back(std::move(fetch));
  // This may finish the opening within the call, but the fetch just queued still waits for
  // `UpdateBack`.
  ActionLoading();
}

Routine ABAsset::GetAssetByNameAsync(AssetFetch fetch) {
  // The coroutine outlives the call that started it, so it holds a reference to the record across
  // the wait.
  const Ref<ABAsset> self = this;
  const bool isScene = fetch.name.ends_with(PathData::kSceneExtension);
  if (!fetch.name.empty() && !isDiscard && !FindFetched(fetch.name, fetch.isABPackage)) {
    InitAssetBundle();
    if (isScene) co_return fetch.action({}, fetch.parm);
    co_await Wait::NextFrame();
  }
  fetch.action(GetAssetByName(fetch.name, fetch.isABPackage), fetch.parm);
}

void ABAsset::UpdateBack() {
  if (abState != ABState::LoadOk) return;
  // An answer may release this record.
  const Ref<ABAsset> self = this;
  // The queue is emptied before the loop because a callback may add fetches or call `Destory`, and
  // both change `_fetches`.
  for (const AssetFetch& fetch : std::exchange(_fetches, {})) {
    if (fetch.action) LogFailureOf([&] { fetch.action(GetAssetByName(fetch.name, fetch.isABPackage), fetch.parm); });
  }
}

// Null means that the name was not fetched in this form; a pointer to an empty value means that it
// was, and gave nothing. The pointer leads into `_assets` and dies with its entry.
const Value* ABAsset::FindFetched(std::string_view name, bool isABPackage) const {
  const auto found = _assets.find(name);
  if (found == _assets.end()) return nullptr;
  const std::optional<Value>& fetched = isABPackage ? found->second.package : found->second.asset;
  return fetched ? &*fetched : nullptr;
}

bool ABAsset::AreChildrenOpen() const {
  return std::ranges::all_of(childList, [](const std::string& path) {
    const Ref<ABAsset> child = AssetManager::GetAB(path);
    // A child without a record counts as open, since otherwise it would hold back the fetches for
    // as long as it is missing.
    return !child || child->abState == ABState::LoadOk;
  });
}

void ABAsset::Destory(std::optional<std::string_view> assetPath) {
  const Ref<ABAsset> self = this;
  if (!assetPath) {
    _assets.clear();
  } else if (!assetPath->empty()) {
    _assets.erase(TypeAB::GetFileABName(*assetPath));
  }
  // With assets a and b kept, releasing a stops here, and releasing b goes on to unload the
  // bundle.
  if (!_assets.empty()) return;

  isDiscard = true;
  ABAdapter& registry = AssetManager::abAdapter();
  if (registry.isReadyStartAb(_path)) {
    registry.removeReadyStartAb(_path);
    abState = ABState::LoadOk;
  }
  // An opening under way cannot be unloaded yet. `isDiscard` stays set, and `FinishOpening` calls
  // this method again.
  if (abState != ABState::LoadOk) return;

  InitAssetBundle();
  registry.DestroyAB(_path);
  if (_assetbundle) std::exchange(_assetbundle, nullptr)->Unload(true);
  _abRequest = nullptr;
  _fetches.clear();
  ReleaseLinks();
}

void ABAsset::ReleaseLinks() {
  // Each list is emptied before it is walked, so if a release comes back to this record through a
  // linked one, it finds no links to follow again.
  for (const std::string& path : std::exchange(childList, {})) {
    const Ref<ABAsset> child = AssetManager::GetAB(path);
    if (!child) continue;
    child->RemoveParent(_path);
    // The empty path releases no asset, so a child that still keeps assets of its own stays open.
    if (!child->HasDependencies() && !CommonAssetManager::IsCommonAbsAset(path)) child->Destory("");
  }
  for (const auto& user : std::exchange(_parentMap, {})) {
    if (const Ref<ABAsset> parent = AssetManager::GetAB(user.first)) parent->Destory();
  }
}

}  // namespace motte
