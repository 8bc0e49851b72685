/*
 * Sends each load down the first route that fits: a registered bundle, a download, a decode, or
 * registration and opening at once. A finished download runs its loads through the same entry
 * point again. Loads that wait for a decode are kept in `_compressvoList` under the guid name,
 * while a record in the registry lets later loads find the bundle. When the decode ends, well or
 * badly, the entry is taken out and its fetches go to that record. `Reset` cuts all of this off by
 * clearing the list, replacing the callbacks' owner and destroying the components.
 */
#include "resources/loading/LoadAsynAB.h"

#include <fmt/format.h>

#include "host/assets/BundleManifest.h"
#include "host/assets/BundleRequest.h"
#include "host/core/Log.h"
#include "lib/logging/LogManager.h"
#include "resources/bundles/ABAdapter.h"
#include "resources/bundles/Dependencies.h"
#include "resources/downloads/DecompressionAndWriteFileUtil.h"
#include "resources/downloads/DownLoadResComponent.h"
#include "resources/downloads/DynamicDownManager.h"
#include "resources/loading/AssetManager.h"
#include "resources/paths/TypeAB.h"
#include "resources/versions/GameVersion.h"

namespace motte {
namespace {

using DownLoadType = DownLoadResComponent::DownLoadType;

void Warn(const std::string& message) { LogManager::instance().LogWarning(message); }

}  // namespace

LoadAsynAB::LoadAsynAB(Ref<ABAdapter> abAdapter)
    : _abAdapter(std::move(abAdapter)),
      _mainDownComponent(New<DownLoadResComponent>(DownLoadType::front)),
      _backgroundDownComponent(New<DownLoadResComponent>(DownLoadType::back)),
      _bigBackgoundDownComponent(New<DownLoadResComponent>(DownLoadType::big_back)) {
  // All three components share these handlers, which are told by their `comp` argument which one
  // is calling.
  for (const Ref<DownLoadResComponent>& component : _components) {
    component->onGroupLoadComplete = {this, &LoadAsynAB::OnGroupLoadComplete};
    component->onGroupLoadError = {this, &LoadAsynAB::OnGroupLoadError};
    component->onCheckResExclude = {this, &LoadAsynAB::OnCheckResExclude};
  }
}

void LoadAsynAB::JLoadAsynFromFile(std::string_view pathName, const AssetCallback& action, const Value& parm,
                                   bool isABPackage, int backgrounpIndex) {
  const std::string assetPath = PathData::Prefixed(pathName);
  const Ref<ResVO> resVO = GameVersion::instance().GetBundleOfAsset(assetPath);
  // An unknown asset ends here with a warning, and `action` is not called.
  if (!resVO) return Warn(assetPath + "  == 找不到对应ab资源");

  AssetFetch fetch{TypeAB::GetFileABName(assetPath), action, parm, isABPackage};
  const std::string local = _abAdapter->LocalPathOf(*resVO);
  // This check must come first: it is what lets `FetchFromRegistered` use the claimed record
  // without testing it.
  if (_abAdapter->HasAB(local)) return FetchFromRegistered(*resVO, std::move(fetch));

  const std::vector<Ref<ResVO>> dps = DependenciesOf(resVO->wwwPath());
  // The fetch is passed without being moved, because it is still needed below when nothing is
  // missing. When a download is queued, this call is over, and `OnGroupLoadComplete` starts the
  // load anew.
  if (QueueDownload(pathName, resVO, dps, fetch, backgrounpIndex)) return;

  // Dependencies go first, so those that need no decoding are queued for opening ahead of the
  // bundle that needs them.
  std::vector<std::string> children = LoadDependencies(local, dps);
  if (!resVO->needsDecoding()) {
    AddABAsset(local, std::move(children), std::move(fetch), resVO);
  } else if (!StartDecoding(resVO, {local, std::move(children), std::move(fetch)})) {
    Warn("JLoadFromAllByName>>has been In compressList::" + resVO->guidName);
  }
}

// The bundle must be registered, since the result of `Claim` is used unchecked.
void LoadAsynAB::FetchFromRegistered(ResVO& resVO, AssetFetch fetch) {
  const std::string local = _abAdapter->LocalPathOf(resVO), serverName = resVO.wwwPath();
  const Ref<ABAsset> record = _abAdapter->Claim(local, serverName);
  // A record that was registered as another bundle's dependency has no list of its own yet, so the
  // first direct load fills it in. For a bundle without dependencies the list stays empty and this
  // is simply repeated.
  if (record->childList.empty()) record->childList = LoadDependencies(local, DependenciesOf(serverName));

  if (record->abState != ABAsset::ABState::Decompress) {
    record->GetAssetByName(std::move(fetch));
    if (record->hasWaitingFetches()) _abAdapter->AddLoadAsset(local);
  } else if (const auto entry = _compressvoList.find(resVO.guidName); entry != _compressvoList.end()) {
    // The bundle is still being decoded, so the fetch waits in its entry. That entry may have
    // begun as a dependency, which is why `DecompressCompeteBack` looks for fetches in both kinds.
    entry->second.AddAction(std::move(fetch));
  } else {
    Warn("LoadOneFile>> not In compressList => " + local);
  }
}

bool LoadAsynAB::QueueDownload(std::string_view pathName, const Ref<ResVO>& resVO, std::span<const Ref<ResVO>> dps,
                               const AssetFetch& fetch, int backgrounpIndex) {
  // With the limit at 999, index -1 goes to the front component, 0 and 998 to the background one,
  // and 999 to the big-background one.
  if (backgrounpIndex < 0) return _mainDownComponent->AddDynamicDownLoad(pathName, resVO, dps, fetch);
  const bool isBig = backgrounpIndex >= DownLoadResComponent::BIG_BACK_INDEX;
  return (isBig ? _bigBackgoundDownComponent : _backgroundDownComponent)
      ->AddBackgroundDownLoad(pathName, resVO, dps, fetch, backgrounpIndex);
}

std::vector<std::string> LoadAsynAB::LoadDependencies(const std::string& parentUrl, std::span<const Ref<ResVO>> dps) {
  std::vector<std::string> paths;
  for (const Ref<ResVO>& resVO : dps) {
    // The path is listed whatever happens to the bundle below. The reference points into `paths`,
    // so it holds only until the next round adds an element.
    const std::string& local = paths.emplace_back(_abAdapter->LocalPathOf(*resVO));
    // A registered bundle has gained its user by this call and needs nothing more. An empty answer
    // means that it has to be registered first.
    if (_abAdapter->Claim(local, parentUrl)) continue;
    if (!resVO->needsDecoding()) {
      AddDependenciesAsset(local, parentUrl, resVO);
    } else if (!StartDecoding(resVO, {local, parentUrl})) {
      Warn("has been In compress::" + resVO->guidName);
    }
  }
  return paths;
}

void LoadAsynAB::AddABAsset(const std::string& pathGUId, std::vector<std::string> list, AssetFetch fetch,
                            Ref<ResVO> resVO) {
  // The two queues below are given only the path, so the record is registered before they are.
  const auto record = New<ABAsset>(pathGUId, false, nullptr, std::move(resVO));
  record->childList = std::move(list);
  _abAdapter->AddAB(pathGUId, record);
  record->GetAssetByName(std::move(fetch));
  _abAdapter->AddLoadAsset(pathGUId);
  _abAdapter->AddReadyStartAb(pathGUId);
}

void LoadAsynAB::AddDependenciesAsset(const std::string& pathGUId, std::string_view parentUrl, Ref<ResVO> resVO) {
  // After a decode the record made by `StartDecoding` is normally still here. It is kept, and with
  // it the users it gained in the meantime.
  if (!_abAdapter->HasAB(pathGUId)) _abAdapter->AddAB(pathGUId, New<ABAsset>(pathGUId, std::move(resVO)));
  _abAdapter->Claim(pathGUId, parentUrl)->InitAssetData(nullptr, nullptr);
  _abAdapter->AddReadyStartAb(pathGUId);
}

bool LoadAsynAB::AddCunstomLoadDependenciesAsset(const std::string& pathUrl, std::string_view parentUrl) {
  const Ref<ABAsset> child = _abAdapter->GetAB(pathUrl), parent = _abAdapter->GetAB(parentUrl);
  if (!child || !parent) return false;
  // Clearing has to come before adding, or the new parent would be removed too. The link is then
  // written on both sides.
  child->ClearParent();
  child->AddParent(parentUrl);
  parent->AddChild(pathUrl);
  return true;
}

bool LoadAsynAB::StartDecoding(const Ref<ResVO>& resVO, CompressVO entry) {
  // Copied because `entry` is moved into the list on the next line.
  const std::string local = entry.pathGUId;
  // The entry, and then the record, must be in place before `LoadCompress` runs: when there is
  // nothing to decode, it looks up both at once to answer what waits.
  if (!_compressvoList.try_emplace(resVO->guidName, std::move(entry)).second) return false;
  _abAdapter->AddAB(local, New<ABAsset>(local, resVO));
  LoadCompress(resVO->guidName);
  return true;
}

void LoadAsynAB::LoadCompress(const std::string& guidName) {
  const Ref<ResVO> resVO = GameVersion::instance().GetGameResVOByGuid(guidName);
  if (resVO && !resVO->name.empty()) {
    return DecompressionAndWriteFileUtil::instance().AddDecompressFile(
        *resVO, false, {_decodeOwner.get(), std::bind_front(&LoadAsynAB::DecompressCompeteBack, this)},
        {_decodeOwner.get(), std::bind_front(&LoadAsynAB::DecompressErrorBack, this)});
  }
  Warn("LoadAsynAB.LoadCompress>>load and compress is null ::" + guidName);
  // Nothing will decode it, so what waits for it is answered as for a bundle that does not open.
  const auto entry = _compressvoList.find(guidName);
  // Stays null when nothing waits under this name, and then there is nobody to answer.
  const Ref<ABAsset> record = entry == _compressvoList.end() ? nullptr : _abAdapter->GetAB(entry->second.pathGUId);
  // The record's own `ResVO` is passed on, since the lookup by guid gave none that can be used.
  if (record) DecompressCompeteBack(guidName, record->resVO());
}

void LoadAsynAB::DecompressCompeteBack(const std::string& /*srcFileName*/, const Ref<ResVO>& resVO) {
  if (!resVO) return Warn("LoadAsynAB.LoadCompeteBack>> ResVO is null");
  // Taking the entry out before anything is answered makes a second call for the same bundle end
  // in the warning, so no fetch is answered twice.
  const auto taken = _compressvoList.extract(resVO->guidName);
  if (!taken) return Warn("LoadAsynAB.LoadCompeteBack>>ResVO is not in compressList :: " + resVO->guidName);

  CompressVO& entry = taken.mapped();
  if (entry.isDependencies) AddDependenciesAsset(entry.pathGUId, entry.parentUrl, resVO);
  const Ref<ABAsset> record = _abAdapter->GetAB(entry.pathGUId);
  // A bundle that was only needed by another is finished here, as the call above has queued its
  // opening.
  if (!record || entry.fetches.empty()) return;

  record->InitAssetData(nullptr, nullptr);
  // A dependency that was given fetches during its decode is now wanted for itself as well.
  record->SetIsDependencies(false);
  // An entry that began as a dependency has an empty `childList`. Moving it would wipe the list
  // that `FetchFromRegistered` has put into the record.
  if (!entry.isDependencies) record->childList = std::move(entry.childList);
  for (AssetFetch& fetch : entry.fetches) record->GetAssetByName(std::move(fetch));
  _abAdapter->AddLoadAsset(entry.pathGUId);
  _abAdapter->AddReadyStartAb(entry.pathGUId);
}

// From here on it is a bundle that does not open: its fetches get none, and it holds nothing up.
void LoadAsynAB::DecompressErrorBack(const std::string& srcFileName, const Ref<ResVO>& resVO) {
  Warn(fmt::format("The compressed bundle {} of {} could not be installed", srcFileName, resVO->name));
  DecompressCompeteBack(srcFileName, resVO);
}

std::tuple<bool, float, int64_t> LoadAsynAB::CheckResInDown(std::string_view path) const {
  for (const Ref<DownLoadResComponent>& component : _components) {
    if (const auto answer = component->GetPathIsDown(path); std::get<bool>(answer)) return answer;
  }
  // Waiting groups belong to the class and not to one component, so they are asked for once, after
  // no component has claimed the path. They have no progress or size to give.
  return {DownLoadResComponent::GetPathInWatiingDown(path), 0, 0};
}

void LoadAsynAB::OnGroupLoadComplete(DownLoadResComponent& comp, DownLoadResVOGroup& group) {
  for (const AssetFetch& fetch : group.fetches) {
    if (!AssetManager::GetManifest()) continue;
    // No index is passed, so whatever is still missing goes to the front component, whichever
    // queue the group came from. A load that fails is logged and does not keep the others from
    // running.
    LogFailureOf([&] { JLoadAsynFromFile(group.pathName, fetch.action, fetch.parm, fetch.isABPackage); });
  }
  CheckRestartComponent(comp);
}

void LoadAsynAB::CheckRestartComponent(DownLoadResComponent& comp) {
  if (Owns(comp)) comp.StartDownLoadGroup();
  // Worked out after the start above, so that a group which has just begun counts as loading.
  DynamicDownManager::instance().SetLowSpeed(
      std::ranges::any_of(_components, [](const Ref<DownLoadResComponent>& each) { return each->isLoading(); }));
}

bool LoadAsynAB::OnCheckResExclude(DownLoadResComponent& comp, const ResVO& resVO) {
  // The asking component is left out, or it could be named as its own holder.
  const auto holder = std::ranges::find_if(_components, [&](const Ref<DownLoadResComponent>& other) {
    return other.get() != &comp && other->IsLoadingRes(resVO, true);
  });
  if (!Owns(comp) || holder == _components.end()) return false;
  (*holder)->AddOtherDownLoadComponent(comp);
  return true;
}

void LoadAsynAB::Reset() {
  _compressvoList.clear();
  _decodeOwner = New<Object>();
  DownLoadResComponent::DropWaitingGroups();
  for (const Ref<DownLoadResComponent>& component : _components) component->Destroy();
  // `CheckRestartComponent` does not run on this path, so the slow mode has to be ended here.
  DynamicDownManager::instance().SetLowSpeed(false);
}

bool LoadAsynAB::Owns(const DownLoadResComponent& comp) const {
  return std::ranges::count(_components, &comp, &Ref<DownLoadResComponent>::get) > 0;
}

}  // namespace motte
