#pragma once

#include "host/core/OrderedMap.h"
#include "host/core/SyncQueue.h"
#include "host/core/Thread.h"
#include "resources/downloads/DyanamicDownVO.h"

namespace motte {

/// Downloads single resources into temporary files, one at a time and without hurry, on a thread of its own. A job is
/// tried four times at most. Its callbacks come from `Update`. Main thread only.
class DynamicDownManager {
 public:
  enum class ThreadState { Running, Stopped };
  /// The size of one read, in bytes.
  static constexpr int bytebuff = 10240;

  static DynamicDownManager& instance() { return Singleton<DynamicDownManager>(); }
  /// Deletes the temporary files of earlier runs.
  DynamicDownManager();

  void AddData(std::string url, Ref<ResVO> resVO, DyanamicDownVO::Complete complete, DyanamicDownVO::Progress progress,
               DyanamicDownVO::Failure erorr);
  /// From now on the thread drops the jobs of that record's name, silently; or, without `isRemove`, no longer does.
  void RemoveData(const Ref<ResVO>& resVO, bool isRemove = true);
  /// Delivers one finished job, if there is one.
  void Update();
  /// Makes the thread pause after every read, which leaves the line to the downloads that the player waits for.
  void SetLowSpeed(bool value) { lowSpeed = value; }

  /// Starts the thread unless it is running.
  void CheckLoad();
  /// Ends the thread and forgets every job, without callbacks. The next job starts a new thread.
  void StopThread();
  /// Leaves the thread running: it stays the only one, and `StopThread` still ends it.
  void AbortThread() {}
  static ThreadState CheckThreadState(const Thread& thread) {
    return thread.isRunning() ? ThreadState::Running : ThreadState::Stopped;
  }

  std::atomic<bool> lowSpeed = false;

 private:
  // On the download thread.
  void ThreadHandler(const std::stop_token& stop);
  bool IsRemoved(const ResVO& resVO);
  void DownloadWithRetries(DyanamicDownVO& job, const std::stop_token& stop);
  void Download(const DyanamicDownVO& job, const std::stop_token& stop);

  SyncQueue<DyanamicDownVO> _dataQueue, _callBackQueue;
  /// The jobs that are queued or in the thread's hands.
  std::atomic<int> _unfinishedCount = 0;
  std::array<char, bytebuff> _readBytes{};
  std::mutex _removeLock;
  /// By name.
  TextMap<Ref<ResVO>> _removeDict;
  Thread _thread;
};

}  // namespace motte
