/*
 * Downloads groups of missing resources, one group at a time for each component. A request creates
 * a waiting group or extends the one with the same path, and an idle component then takes the
 * first waiting group of its own type. The queue's callbacks report progress, completion and
 * failure as events. `_curDownLoadGroup` marks the component as busy, so it has to be cleared
 * before another group can start. Event handlers may tear the component down, which is why the
 * callbacks compare that pointer again after sending.
 */
#include "resources/downloads/DownLoadResComponent.h"

#include "lib/events/EventManager.h"
#include "lib/logging/LogManager.h"
#include "resources/downloads/AsynErrorVO.h"
#include "resources/downloads/DynamicDownManager.h"
#include "resources/loading/AssetManager.h"
#include "resources/update/ResManager.h"

namespace motte {
namespace {

using DownLoadType = DownLoadResComponent::DownLoadType;

// The record comes first, then its dependencies, less those whose files exist. An empty result
// means that there is nothing to download.
std::vector<Ref<ResVO>> MissingOf(const Ref<ResVO>& resVO, std::span<const Ref<ResVO>> dps) {
  std::vector<Ref<ResVO>> records{resVO};
  records.insert(records.end(), dps.begin(), dps.end());
  std::erase_if(records, [](const Ref<ResVO>& record) { return AssetManager::CheckResExists(*record); });
  return records;
}

Ref<DownLoadResVOGroup> NewGroup(std::string_view pathName, bool isBackground, int sortIndex = 0) {
  auto group = New<DownLoadResVOGroup>();
  group->pathName = pathName;
  group->isBackground = isBackground;
  group->sortIndex = sortIndex;
  // A foreground group may fail once and be queued again, and its second failure is announced. A
  // background group is announced at its first.
  group->errorRetryTime = isBackground ? 0 : 1;
  return group;
}

// Worked out anew on each search, so a waiting group whose `isBackground` flag changes is at once
// up for a component of the other type.
DownLoadType TypeOf(const Ref<DownLoadResVOGroup>& group) {
  if (!group->isBackground) return DownLoadType::front;
  return group->sortIndex < DownLoadResComponent::BIG_BACK_INDEX ? DownLoadType::back : DownLoadType::big_back;
}

void Send(const std::string& event, const Values& args) {
  EventManager::instance().SendEvent(event, &ResManager::instance(), args);
}

}  // namespace

DownLoadResComponent::DownLoadResComponent(DownLoadType type) : _curDownLoadType(type) {
  _downQueuest->isDynamicRes = true;
}

// False means that all the files are there: nothing is queued and `fetch` is not kept, so the
// caller has to go on by itself.
bool DownLoadResComponent::AddDynamicDownLoad(std::string_view srcPathName, const Ref<ResVO>& resVO,
                                              std::span<const Ref<ResVO>> dps, const AssetFetch& fetch) {
  const std::vector<Ref<ResVO>> missing = MissingOf(resVO, dps);
  if (!missing.empty()) Enqueue(InitDownLoadResVOGroup(srcPathName, false), missing, fetch);
  return !missing.empty();
}

bool DownLoadResComponent::AddBackgroundDownLoad(std::string_view srcPathName, const Ref<ResVO>& resVO,
                                                 std::span<const Ref<ResVO>> dps, const AssetFetch& fetch,
                                                 int backgrounpIndex) {
  const std::vector<Ref<ResVO>> missing = MissingOf(resVO, dps);
  if (!missing.empty()) Enqueue(InitDownLoadResVOGroupBackground(srcPathName, backgrounpIndex), missing, fetch);
  return !missing.empty();
}

// Unlike the overloads with a fetch, this queues the record without looking whether its file
// exists.
void DownLoadResComponent::AddBackgroundDownLoad(const Ref<ResVO>& resVO) {
  InitDownLoadResVOGroup(resVO->name, true).AddDownLoadResVO(resVO);
  StartDownLoadGroup();
}

void DownLoadResComponent::Enqueue(DownLoadResVOGroup& group, std::span<const Ref<ResVO>> missing,
                                   const AssetFetch& fetch) {
  // The group is filled before the start, because `StartDownLoadGroup` copies its records into the
  // request list; one added later would not be fetched with them.
  for (const Ref<ResVO>& record : missing) group.AddDownLoadResVO(record);
  group.fetches.push_back(fetch);
  StartDownLoadGroup();
}

// Looks at waiting groups only. One being downloaded has left the list, so a new request for its
// path makes a second group.
DownLoadResComponent::Groups::iterator DownLoadResComponent::FindWaiting(std::string_view pathName) {
  return std::ranges::find_if(waitDownLoadGroup(), [&](const auto& group) { return group->pathName == pathName; });
}

DownLoadResVOGroup& DownLoadResComponent::InitDownLoadResVOGroup(std::string_view pathName, bool isBackground) {
  Groups& waiting = waitDownLoadGroup();
  const auto found = FindWaiting(pathName);
  if (found == waiting.end()) {
    // The newest foreground group goes to the front and is taken first, while background groups
    // line up at the end.
    return **waiting.insert(isBackground ? waiting.end() : waiting.begin(), NewGroup(pathName, isBackground));
  }
  // A foreground request raises a waiting background group where it stands. A background request
  // never lowers a foreground one.
  if (!isBackground) {
    (*found)->isBackground = false;
    (*found)->fileSizeMap.clear();
  }
  return **found;
}

DownLoadResVOGroup& DownLoadResComponent::InitDownLoadResVOGroupBackground(std::string_view pathName, int addIndex) {
  Groups& waiting = waitDownLoadGroup();
  if (const auto found = FindWaiting(pathName); found != waiting.end()) {
    // An index of 0 or less means next in line. `splice` moves the node without invalidating
    // `found`, so it can still be returned.
    if (addIndex <= 0) waiting.splice(waiting.begin(), waiting, found);
    return **found;
  }
  // Searches from the back for the last group that should come sooner; `base()` is the place right
  // after it. With indices 0, 2, 5 waiting, a new 2 lands before the 5, behind its equal. With an
  // index of 0 nothing matches, and `base()` of `rend()` is the front.
  const auto lastSooner = std::find_if(waiting.rbegin(), waiting.rend(),
                                       [&](const auto& group) { return addIndex > 0 && group->sortIndex <= addIndex; });
  return **waiting.insert(lastSooner.base(), NewGroup(pathName, true, addIndex));
}

Ref<DownLoadResVOGroup> DownLoadResComponent::GetNextDownLoadGroup(DownLoadType type) {
  Groups& waiting = waitDownLoadGroup();
  const auto found = std::ranges::find(waiting, type, TypeOf);
  if (found == waiting.end()) return nullptr;
  // Copied before the erase, which drops the list's own reference.
  Ref<DownLoadResVOGroup> group = *found;
  waiting.erase(found);
  return group;
}

// Does nothing while a group is in hand, so it may be called after each change to the list.
// `isStopLoad` holds back new groups but does not end the current one.
void DownLoadResComponent::StartDownLoadGroup() {
  if (_curDownLoadGroup) return;
  if (!isStopLoad) _curDownLoadGroup = GetNextDownLoadGroup(_curDownLoadType);
  _isLoading = static_cast<bool>(_curDownLoadGroup);
  if (!_isLoading) return;

  DynamicDownManager::instance().SetLowSpeed(true);
  std::vector<Ref<ResVO>> records;
  for (const auto& [name, record] : _curDownLoadGroup->downLoadMap) records.push_back(record);
  _downQueuest->Init();
  _downQueuest->OnStartDownAssets(
      ResManager::instance().resIPAddress, std::move(records), {this, &DownLoadResComponent::OnDownComplete},
      {this, &DownLoadResComponent::OnDownProcess}, {this, &DownLoadResComponent::OnDownError});
}

void DownLoadResComponent::Destroy() {
  _downQueuest->Destroy();
  // A callback that is still running sees by this change that its group is gone, and stops.
  _curDownLoadGroup = nullptr;
  _otherDownLoadComponent = nullptr;
  _isLoading = false;
}

bool DownLoadResComponent::IsLoadingRes(const ResVO& resVO, bool isCheckLoading) const {
  // Covers the current group only, not the waiting ones. Without `isCheckLoading`, being in that
  // group is enough.
  return (_isLoading || !isCheckLoading) && _curDownLoadGroup && _curDownLoadGroup->downLoadMap.contains(resVO.name);
}

std::tuple<bool, float, int64_t> DownLoadResComponent::GetPathIsDown(std::string_view path) const {
  if (!_curDownLoadGroup || _curDownLoadGroup->pathName != path) return {false, 0, 0};
  return {true, _curDownLoadGroup->curProgress(), _curDownLoadGroup->totalSize()};
}

bool DownLoadResComponent::GetPathInWatiingDown(std::string_view path) {
  return FindWaiting(path) != waitDownLoadGroup().end();
}

// Drops the records whose files have appeared, and tells whether the rest need no waiting for. A
// missing record gives false unless `onCheckResExclude` is set and answers false for it; such a
// record stays in the map. The early return leaves later records unchecked.
bool DownLoadResComponent::ReCheckDownLoadMap(DownLoadResVOGroup& group) {
  // Walks over a copy, since entries are removed from the map on the way.
  for (const auto& [name, record] : OrderedMap(group.downLoadMap)) {
    if (AssetManager::CheckResExists(*record)) {
      group.downLoadMap.Remove(name);
      group.progressMap.Remove(name);
      group.fileSizeMap.clear();
    } else if (!onCheckResExclude || onCheckResExclude(*this, *record)) {
      return false;
    }
  }
  return true;
}

void DownLoadResComponent::OnDownProcess(DownRequest& request, float progress, int /*fileTotalSize*/) {
  ReportProgress(*request.resVO, progress);
  // The other component may be busy with a group that holds the same record; if not,
  // `ReportProgress` ignores the call.
  if (_otherDownLoadComponent) _otherDownLoadComponent->ReportProgress(*request.resVO, progress);
}

void DownLoadResComponent::ReportProgress(const ResVO& resVO, float progress) const {
  if (!IsLoadingRes(resVO, false)) return;
  DownLoadResVOGroup& group = *_curDownLoadGroup;
  group.progressMap[resVO.name] = progress;
  Send(group.progressEventName(), {group.pathName, group.curProgress(), group.totalSize()});
}

void DownLoadResComponent::OnDownComplete(const Ref<ResCompleteVO>& completeVO, const Ref<DownRequest>& request) {
  // This reference keeps the group alive for the rest of the method, even if a handler calls
  // `Destroy`.
  const Ref<DownLoadResVOGroup> group = _curDownLoadGroup;
  const Ref<ResVO> record = request ? request->resVO : nullptr;
  if (record) {
    record->ClearRealPathCache();
    // A file may be done before any frame has seen it move.
    group->progressMap[record->name] = 1;
  }
  // Called for single files too; only the call marked as the end closes the group.
  if (!completeVO->isEnd) return;

  _otherDownLoadComponent = nullptr;
  Send(group->completeEventName(), {group->pathName, record, false});
  // A handler may have torn the downloads down.
  if (_curDownLoadGroup != group) return;
  // Cleared before the callback, so that its handler can start the next group. This method starts
  // none itself, unlike `OnDownError`.
  _curDownLoadGroup = nullptr;
  onGroupLoadComplete(*this, *group);
}

void DownLoadResComponent::OnDownError(DownRequest& request, const RequestErorr& error) {
  const Ref<DownLoadResVOGroup> group = _curDownLoadGroup;
  const std::string message = error.DescribeOnDemand(request.resVO.get(), request.requestURL);
  error.SendBeacon(request.resVO.get(), request.requestURL);
  LogManager::instance().LogInfo(message);

  // A foreground timeout forfeits the retry and is announced at once.
  if (_curDownLoadType == DownLoadType::front && error.isOverTime) group->errorRetryTime = 0;
  if (group->errorRetryTime > 0) {
    --group->errorRetryTime;
    // The same group goes to the end of the list, so others of its type get their turn first. Its
    // count has dropped from 1 to 0, so the next failure takes the other branch.
    waitDownLoadGroup().push_back(group);
  } else {
    Send(group->errorEventName(), {group->pathName, request.resVO, New<AsynErrorVO>(message)});
  }
  if (_curDownLoadGroup != group) return;
  _curDownLoadGroup = nullptr;
  // Starts the next group, which may be the one just put back, before the callback, so the handler
  // can find the component busy again.
  StartDownLoadGroup();
  onGroupLoadError(*this);
}

}  // namespace motte
