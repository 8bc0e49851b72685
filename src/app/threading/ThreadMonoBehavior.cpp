#include "app/threading/ThreadMonoBehavior.h"

#include <condition_variable>
#include <deque>
#include <mutex>

#include "app/threading/WorkerLock.h"
#include "host/core/Error.h"
#include "host/core/Log.h"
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
///
/// The steps that the frame's pass queues are held back until the pass has queued them all, so that no worker step
/// runs beside a main-thread step of the same frame; then they run in the order queued. The frame fences wait for
/// them: a stepped frame waits for its own steps before it goes on, so that a stepped run plays the same every time;
/// any other frame waits at its start for the steps of the frame before, so that the worker is never more than one
/// frame behind.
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
    {
      const std::lock_guard lock(_lock);
      if (_batchDepth > 0) {
        _held.push_back(std::move(item));
      } else {
        Release(std::move(item));
      }
    }
    _queued.notify_one();
    Start();
  }

  void BeginBatch() {
    const std::lock_guard lock(_lock);
    ++_batchDepth;
  }

  /// Hands the held steps to the worker once the outermost pass ends.
  void EndBatch() {
    {
      const std::lock_guard lock(_lock);
      if (--_batchDepth > 0 || _held.empty()) return;
      for (ThreadUpdateData& item : _held) Release(std::move(item));
      _held.clear();
    }
    _queued.notify_one();
  }

  /// Waits until every step handed to the worker so far has run, or was dropped. Not where that could wait for ever:
  /// on the worker itself, or while this thread holds a lock that a step may be waiting for.
  void AwaitReleased() {
    if (WorkerLock::anyHeldHere() || tWorkerStop.stop_possible()) return;
    std::unique_lock lock(_lock);
    const uint64_t target = _released;
    _stepDone.wait(lock, [&] { return _done >= target || !_isThreadRun; });
  }

  void Stop() {
    _thread.Stop();
    std::deque<ThreadUpdateData> discarded;
    std::vector<ThreadUpdateData> held;
    {
      const std::lock_guard lock(_lock);
      discarded.swap(_updateList);
      held.swap(_held);
      _done = _released;
      _isThreadRun = false;
    }
    _stepDone.notify_all();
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
  /// Under `_lock`.
  void Release(ThreadUpdateData item) {
    _updateList.push_back(std::move(item));
    ++_released;
  }

  void ThreadExecuteUpdate(const std::stop_token& stop) {
    tWorkerStop = stop;
    while (!stop.stop_requested()) {
      std::unique_lock lock(_lock);
      if (_updateList.empty()) {
        _isThreadRun = _enabledCount > 0 || !_held.empty();
        if (!_isThreadRun) {
          lock.unlock();
          _stepDone.notify_all();
          return;
        }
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
      lock.lock();
      ++_done;
      lock.unlock();
      _stepDone.notify_all();
    }
    // Stopped: a frame must not wait for it, and the next step queued starts another.
    {
      const std::lock_guard lock(_lock);
      _isThreadRun = false;
    }
    _stepDone.notify_all();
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
  std::condition_variable _stepDone;
  std::deque<ThreadUpdateData> _updateList;
  /// Queued by the pass under way, not yet handed to the worker.
  std::vector<ThreadUpdateData> _held;
  int _batchDepth = 0;
  /// Steps handed to the worker, and steps run or dropped since the process began.
  uint64_t _released = 0;
  uint64_t _done = 0;
  size_t _enabledCount = 0;
  bool _isThreadRun = false;
  Thread _thread;
};

}  // namespace

void ThreadMonoBehavior::StaticUpdate() {
  SharedWorker& worker = SharedWorker::instance();
  const bool stepped = Clock::isStepped();
  if (!stepped) worker.AwaitReleased();
  {
    worker.BeginBatch();
    struct EndBatch {
      SharedWorker& worker;
      ~EndBatch() { worker.EndBatch(); }
    } end{worker};
    // Each steps on its own, as a component's hook does: one whose main-thread step fails stops alone.
    for (const Handle<ThreadMonoBehavior>& behaviour : std::vector(_monos)) {
      if (behaviour) LogFailureOf([&] { behaviour->CustomUpdate(); });
    }
  }
  if (stepped) worker.AwaitReleased();
}

void ThreadMonoBehavior::InitThread() { SharedWorker::instance().Start(); }

void ThreadMonoBehavior::DestroyThread() { SharedWorker::instance().Stop(); }

bool ThreadMonoBehavior::isThreadRun() { return SharedWorker::instance().isRunning(); }

const std::stop_token& ThreadMonoBehavior::workerStopToken() { return tWorkerStop; }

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
