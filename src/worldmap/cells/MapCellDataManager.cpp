/*
 * Caches map records by cell key and gathers requests for stale cells into batches. addToWait
 * queues keys, the timer started by Init hands them to the callback through RequestWaiting, and
 * the Push methods store what arrives and stamp its time. That stamp keeps a cell out of the queue
 * until it ages or is reset.
 */
#include "worldmap/cells/MapCellDataManager.h"

#include <algorithm>

#include "host/scene/Clock.h"
#include "lib/logging/LogManager.h"
#include "lib/timers/vp_Timer.h"
#include "worldmap/geometry/GeomUtil.h"

namespace motte {
namespace {

int KeyOf(const MapElementVO& data) { return GeomUtil::ConvertPointToKey(data.x, data.y); }

}  // namespace

void MapCellDataManager::Init(Request reqMapCellInfo) {
  this->reqMapCellInfo = std::move(reqMapCellInfo);
  ClearAllData();
  // The handle is made once and kept across calls, so EndTimer has something to cancel.
  if (!VPTimerHandler) VPTimerHandler = New<TimerHandle>();
  vp_Timer::In(1, {this, &MapCellDataManager::RequestWaiting}, 0, VPTimerHandler);
}

void MapCellDataManager::EndTimer() {
  if (VPTimerHandler) VPTimerHandler->Cancel();
}

// The callback and the timer stay as they are, so requests go on for keys queued later.
void MapCellDataManager::ClearAllData() {
  waitRequestList.clear();
  cellTimeoutDict.clear();
  cellDataTable.clear();
}

void MapCellDataManager::addToWait(const Keys& keys) {
  for (const int key : keys) {
    // A requested key stays stale until a record or deletion arrives, so it can be queued again
    // meanwhile.
    if (IsStale(key) && std::ranges::find(waitRequestList, key) == waitRequestList.end())
      waitRequestList.push_back(key);
  }
  // This looks at the whole queue, so keys left from an earlier call also suppress the message.
  if (waitRequestList.empty()) LogManager::DebugLog("当前没有格子需要获取");
}

void MapCellDataManager::RequestWaiting() {
  // Without a callback the keys stay queued.
  if (waitRequestList.empty() || !reqMapCellInfo) return;
  // Taken first, so that the request may queue further keys.
  Keys waiting;
  waiting.swap(waitRequestList);
  // The minimum keeps the iterator from passing the start. Of 130 waiting keys, the first 30 are
  // dropped and the last 100 sent.
  const auto latest = waiting.end() - static_cast<std::ptrdiff_t>(std::min(waiting.size(), kMaxRequest));
  reqMapCellInfo(Keys(latest, waiting.end()));
}

void MapCellDataManager::PushChangeCellData(const Ref<MapElementVO>& data) {
  if (!data) return;
  const int key = KeyOf(*data);
  UpdateCellTimeout(key);
  UpdateCellData(key, data);
}

void MapCellDataManager::PushChangeCellData(const std::vector<Ref<MapElementVO>>& data) {
  for (const Ref<MapElementVO>& each : data) PushChangeCellData(each);
}

void MapCellDataManager::PushDeleteCellData(const Ref<MapElementVO>& data) {
  if (data) PushDeleteCellDataByPos(data->x, data->y);
}

void MapCellDataManager::PushDeleteCellData(const std::vector<Ref<MapElementVO>>& data) {
  for (const Ref<MapElementVO>& each : data) PushDeleteCellData(each);
}

void MapCellDataManager::PushDeleteCellDataByPos(int x, int y) {
  const int key = GeomUtil::ConvertPointToKey(x, y);
  // A deletion is news too: the stamp stops the now empty cell from being asked for again at once.
  UpdateCellTimeout(key);
  ClearCellData(key);
}

void MapCellDataManager::UpdateCellData(int key, const Ref<MapElementVO>& data) {
  if (data) {
    cellDataTable[key] = data;
  } else {
    ClearCellData(key);
  }
}

Ref<MapElementVO> MapCellDataManager::GetCellData(int key) const {
  const auto found = cellDataTable.find(key);
  return found == cellDataTable.end() ? nullptr : found->second;
}

Ref<MapElementVO> MapCellDataManager::GetCellData(int x, int y) const {
  return GetCellData(GeomUtil::ConvertPointToKey(x, y));
}

float MapCellDataManager::GetCellPrevUpdateTime(int key) const {
  const auto found = cellTimeoutDict.find(key);
  return found == cellTimeoutDict.end() ? 0 : found->second;
}

void MapCellDataManager::UpdateCellTimeout(int key) { cellTimeoutDict[key] = Clock::unscaledTime(); }

void MapCellDataManager::SetAllTimeOut() {
  // Records stay readable; only their times are reset.
  for (auto& [key, time] : cellTimeoutDict) time = 0;
}

bool MapCellDataManager::IsStale(int key) const {
  const float updated = GetCellPrevUpdateTime(key);
  // The test for 0 matters early on: at 5 seconds, an unknown cell's age would be 5 - 0, which is
  // below the limit and would pass as fresh.
  return updated == 0 || Clock::unscaledTime() - updated >= DATA_TIMEOUT_VALUE;
}

}  // namespace motte
