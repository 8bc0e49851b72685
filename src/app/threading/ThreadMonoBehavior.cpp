#include "app/threading/ThreadMonoBehavior.h"

#include <condition_variable>
#include <deque>
#include <mutex>

#include "host/core/Error.h"
#include "host/core/Thread.h"
#include "host/scene/Clock.h"
#include "lib/logging/LogManager.h"

namespace motte {
namespace {

constexpr auto kIdleSleep = std::chrono::milliseconds(33);

/// The worker's stop token, on the worker only.
thread_local std::stop_token tWorkerStop;

struct ThreadUpdateData {
  Ref<ThreadMonoBehavior> target;
  float deltaTime;
  float unscaledDeltaTime;
  ThreadMonoBehavior::UpdateFun onUpdateFun;
};

/// The worker and what it shares with the main thread, all under one lock.
class SharedWorker {
 public:
  static SharedWorker& instance() { return Singleton<SharedWorker>(); }

  void Start() {
    {
      const std::lock_guard lock(_lock);
      if (std::exchange(_isThreadRun, true)) return;
    }
    _thread.Start("shared worker", [this](const std::stop_token& stop) { ThreadExecuteUpdate(stop); });
  }

  void Queue(ThreadUpdateData item) {
    bool wasIdle = false;
    {
      const std::lock_guard lock(_lock);
      wasIdle = _updateList.empty();
      _updateList.push_back(std::move(item));
    }
    if (wasIdle) _queued.notify_one();
    Start();
  }

  void Stop() {
    _thread.Stop();
    std::deque<ThreadUpdateData> discarded;
    const std::lock_guard lock(_lock);
    discarded.swap(_updateList);
    _isThreadRun = false;
  }

  void SetEnabledCount(size_t count) {
    const std::lock_guard lock(_lock);
    _enabledCount = count;
  }

  bool isRunning() {
    const std::lock_guard lock(_lock);
    return _isThreadRun;
  }

 private:
  void ThreadExecuteUpdate(const std::stop_token& stop) {
    tWorkerStop = stop;
    while (!stop.stop_requested()) {
      std::unique_lock lock(_lock);
      if (_updateList.empty()) {
        _isThreadRun = _enabledCount > 0;
        if (!_isThreadRun) return;
        // A step queued meanwhile, or a stop, cuts the nap short.
        _queued.wait_for(lock, stop, kIdleSleep, [this] { return !_updateList.empty(); });
        continue;
      }
      ThreadUpdateData item = std::move(_updateList.front());
      _updateList.pop_front();
      lock.unlock();
      Run(item);
      // The item may be the behaviour's last owner, and components are freed on the main thread.
      MainThread::Post([spent = std::move(item)] {});
    }
  }

  static void Run(const ThreadUpdateData& item) {
    if (item.target->isDestroyed()) return;
    try {
      item.onUpdateFun(item.deltaTime, item.unscaledDeltaTime);
    } catch (const std::exception& failure) {
      for (const std::string& line : {std::string(failure.what()), TraceOf(failure)}) {
        LogManager::instance().LogNormal("ThreadMonoBehavior异常：" + line);
      }
    }
  }

  std::mutex _lock;
  std::condition_variable_any _queued;
  std::deque<ThreadUpdateData> _updateList;
  size_t _enabledCount = 0;
  bool _isThreadRun = false;
  Thread _thread;
};

}  // namespace

void ThreadMonoBehavior::StaticUpdate() {
  for (const Handle<ThreadMonoBehavior>& behaviour : std::vector(_monos)) {
    if (behaviour) behaviour->CustomUpdate();
  }
}

void ThreadMonoBehavior::InitThread() { SharedWorker::instance().Start(); }

void ThreadMonoBehavior::DestroyThread() { SharedWorker::instance().Stop(); }

bool ThreadMonoBehavior::isThreadRun() { return SharedWorker::instance().isRunning(); }

std::stop_token ThreadMonoBehavior::workerStopToken() { return tWorkerStop; }

void ThreadMonoBehavior::SetUpdateFun(UpdateFun updateFun) {
  _onUpdateFun = std::move(updateFun);
  InitThread();
}

void ThreadMonoBehavior::AddUpdateToThread() {
  if (_onUpdateFun) {
    SharedWorker::instance().Queue({this, Clock::deltaTime(), Clock::unscaledDeltaTime(), _onUpdateFun});
  }
}

void ThreadMonoBehavior::OnEnable() {
  _monos.emplace_back(this);
  SharedWorker::instance().SetEnabledCount(_monos.size());
}

void ThreadMonoBehavior::OnDisable() {
  std::erase(_monos, Handle(this));
  SharedWorker::instance().SetEnabledCount(_monos.size());
}

void ThreadMonoBehavior::OnDestroy() {
  ThreadMonoBehavior::OnDisable();
  ClearUpdateFun();
}

}  // namespace motte
