#pragma once

#include <unordered_map>
#include <vector>

#include "host/core/Callback.h"
#include "worldmap/cells/MapElementVO.h"

namespace motte {

class TimerHandle;

/// The contents of map cells by their key, (x << 16) | y, with the time each was last heard of, and batched requests
/// for the cells that are stale. Times are seconds of unscaled time; 0 marks a cell as stale. Main thread only.
class MapCellDataManager : public Object {
 public:
  using Keys = std::vector<int>;
  using Request = Callback<void(Keys keys)>;

  static MapCellDataManager& GetInstance() { return Singleton<MapCellDataManager>(); }

  /// A cell heard of less than this many seconds ago is not asked for again.
  static constexpr float DATA_TIMEOUT_VALUE = 20;
  /// The most keys that one request carries: the latest that were asked for.
  static constexpr size_t kMaxRequest = 100;

  /// Forgets all cells, and from a second on asks `reqMapCellInfo` every second of scaled time for the cells that wait,
  /// until `EndTimer`.
  void Init(Request reqMapCellInfo);
  void EndTimer();
  void ClearAllData();

  /// Queues the keys that are stale and not queued yet, in their order.
  void addToWait(const Keys& keys);

  // These note the time of each record's cell. A change stores the record; a deletion forgets what the cell held.
  void PushChangeCellData(const Ref<MapElementVO>& data);
  void PushChangeCellData(const std::vector<Ref<MapElementVO>>& data);
  void PushDeleteCellData(const Ref<MapElementVO>& data);
  void PushDeleteCellData(const std::vector<Ref<MapElementVO>>& data);
  void PushDeleteCellDataByPos(int x, int y);

  /// None clears the cell.
  void UpdateCellData(int key, const Ref<MapElementVO>& data);
  void ClearCellData(int key) { cellDataTable.erase(key); }
  /// None when the cell holds nothing.
  Ref<MapElementVO> GetCellData(int key) const;
  Ref<MapElementVO> GetCellData(int x, int y) const;

  /// 0 when it was never heard of, or made stale.
  float GetCellPrevUpdateTime(int key) const;
  /// Notes the present time.
  void UpdateCellTimeout(int key);
  void InvaldateTimeout(int key) { cellTimeoutDict[key] = 0; }
  void SetAllTimeOut();

  Keys waitRequestList;
  std::unordered_map<int, float> cellTimeoutDict;
  std::unordered_map<int, Ref<MapElementVO>> cellDataTable;
  Request reqMapCellInfo;
  Ref<TimerHandle> VPTimerHandler;

 private:
  /// Asks for the latest keys that wait, and forgets the rest.
  void RequestWaiting();
  bool IsStale(int key) const;
};

}  // namespace motte
