/*
 * Moves bundle records from the ready list to open, and from the back-list to answered. Each
 * Update polls background openings, starts new ones or opens bundles on the spot, and then tries
 * the first entry of the back-list. That entry holds up those behind it until its bundle and its
 * dependencies are open. Releases go the other way, from an asset or the whole registry to the
 * record's Destory.
 */
#include "resources/bundles/ABAdapter.h"

#include <fmt/format.h>

#include "host/assets/BundleRequest.h"
#include "host/core/Log.h"
#include "lib/logging/LogManager.h"
#include "resources/loading/AssetManager.h"
#include "resources/paths/PathData.h"
#include "resources/versions/GameVersion.h"

namespace motte {
namespace {

// Copies the path before the removal, which destroys the stored one. The set must not be empty.
std::string TakeFirst(PathSet& paths) {
  std::string first = paths.begin()->first;
  paths.Remove(first);
  return first;
}

bool IsOpen(const ABAsset& record) { return record.abState == ABAsset::ABState::LoadOk; }

}  // namespace

void ABAdapter::Init() {
  _readyStartABAsync.clear();
  _abAssets.clear();
  _backListAsset.clear();
  _opening.clear();
}

void ABAdapter::Update() {
  PollUnwatchedOpenings();
  OpenReadyBundles();
  AnswerFirstBundle();
}

void ABAdapter::OpenReadyBundles() {
  // The allowance is 999 bundles a frame when opening synchronously and 1 in the background. A
  // path whose record is gone uses up one of them too.
  for (int left = isSyncLoadAB ? MAX_START_AB_ONE_FRAME : 1; left > 0 && !_readyStartABAsync.empty(); --left) {
    const Ref<ABAsset> record = GetAB(TakeFirst(_readyStartABAsync));
    if (!record) continue;
    if (isSyncLoadAB) {
      record->OpenNow();
    } else {
      record->InitAssetData(AssetManager::AssetBundle_LoadFromFileAsync(record->path()), nullptr);
      _opening.push_back(record);
    }
  }
}

// Answering polls what the back-list waits for. Any other opening must end too, or its release would never come and a
// restart would wait for it.
void ABAdapter::PollUnwatchedOpenings() {
  // Walks a copy, which keeps the loop valid and the records alive whatever ActionLoading sets
  // off.
  for (const Ref<ABAsset>& record : std::vector(_opening)) {
    if (record->isDiscard || _backListAsset.empty()) record->ActionLoading();
  }
  // Also removes the records that were opened by polling from the back-list, so no open record
  // stays here.
  std::erase_if(_opening, [](const Ref<ABAsset>& record) { return IsOpen(*record); });
}

void ABAdapter::AnswerFirstBundle() {
  if (_backListAsset.empty()) return;
  const Ref<ABAsset> record = GetAB(_backListAsset.begin()->first);
  // A path without a record falls through and is dropped unanswered; otherwise it would block the
  // back-list for good.
  if (record && !IsReadyToAnswer(*record)) return;
  // Before the answers, since one of them may release the bundle and ask for it again.
  TakeFirst(_backListAsset);
  if (record) record->UpdateBack();
}

// Polls one record at most per call. It returns false after polling even if that finished the
// opening, so the answer comes in a later frame at the earliest.
bool ABAdapter::IsReadyToAnswer(ABAsset& record) const {
  if (record.abState == ABAsset::ABState::Loading) {
    record.ActionLoading();
    return false;
  }
  for (const std::string& path : record.childList) {
    const Ref<ABAsset> child = GetAB(path);
    if (child && !IsOpen(*child)) {
      child->ActionLoading();
      return false;
    }
  }
  // A dependency without a record does not hold the answer back, but is logged. If the path is
  // still registered, its record was emptied; if not, the entry itself was removed.
  for (const std::string& path : record.childList) {
    if (GetAB(path)) continue;
    const char* fate = HasAB(path) ? "的依赖资源在加载过程中被置空了：：" : "的依赖资源在加载过程中被销毁了：：";
    LogManager::instance().LogWarning(record.path() + fate + path);
  }
  return true;
}

void ABAdapter::AddLoadAsset(std::string_view assetPath) {
  if (!assetPath.empty()) _backListAsset.Add(assetPath, {});
}

std::string ABAdapter::LocalPathOf(ResVO& resVO) const {
  std::string packaged = resVO.packagedBundlePath();
  return HasAB(packaged) ? packaged : resVO.realPath();
}

Ref<ABAsset> ABAdapter::GetAB(std::string_view path) const {
  const Ref<ABAsset>* record = _abAssets.Find(path);
  return record ? *record : nullptr;
}

Ref<ABAsset> ABAdapter::Claim(std::string_view path, std::string_view user) const {
  Ref<ABAsset> record = GetAB(path);
  if (record) {
    record->isDiscard = false;
    record->AddParent(user);
  }
  return record;
}

int ABAdapter::GetLoadingCount() const {
  // Counts records in any state but LoadOk and leaves out empty entries. The length of the ready
  // list is only logged, not added.
  const auto count =
      std::ranges::count_if(_abAssets, [](const auto& each) { return each.second && !IsOpen(*each.second); });
  Log::Info(fmt::format("等待加载的数量：{}", _readyStartABAsync.size()));
  Log::Info(fmt::format("正在加载中 加载中的数量：{}", count));
  return static_cast<int>(count);
}

void ABAdapter::StopLoadAsset(std::string_view path) {
  const Ref<ResVO> resVO = GameVersion::instance().GetResVOByResourcePath(PathData::Prefixed(path));
  if (resVO) _backListAsset.Remove(LocalPathOf(*resVO));
}

void ABAdapter::DestroyAsset(std::string_view path) {
  if (path.empty()) return;
  const std::string assetPath = PathData::Prefixed(path);
  // Finds the bundle that holds the asset, where StopLoadAsset looks for a file that is itself the
  // bundle. The asset's path goes along to the record.
  const Ref<ResVO> resVO = GameVersion::instance().GetBundleOfAsset(assetPath);
  if (const Ref<ABAsset> record = resVO ? GetAB(LocalPathOf(*resVO)) : nullptr) record->Destory(assetPath);
}

void ABAdapter::DestroyAll() {
  _readyStartABAsync.clear();
  // Walks a copy, because a release can take entries out of the registry. HasAB skips those that
  // an earlier release has already removed.
  for (const auto& [path, record] : OrderedMap(_abAssets)) {
    if (record && HasAB(path)) record->Destory();
  }
  Bundle::ReleaseUnusedAssets();
  // Comes after the records' own releases, so it meets only the bundles they left open.
  Bundle::UnloadAll(true);
}

}  // namespace motte
