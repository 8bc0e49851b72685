/*
 * Runs bodies on threads of their own and passes work back to the main thread. `Start` enters a
 * record of the run in a process-wide registry, which keeps it alive until `Join` has seen the
 * thread end, and `StopAll` works through what is left there. The registry's lock also guards
 * `_run`, so no join may happen while it is held.
 */
#include "host/core/Thread.h"

#include <pthread.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <vector>

#include "host/core/Log.h"
#include "host/core/Object.h"

namespace motte::inline host {

struct Thread::Run {
  /// Every run that has not been joined, so that none is left at exit.
  struct Registry {
    std::mutex lock;
    std::vector<std::shared_ptr<Run>> runs;
  };

  void Join() {
    // A body that stops its own `Thread` would wait for itself. Its run stays registered until
    // another thread joins it.
    if (current == this) return;
    // Two threads may not join one `std::thread` at once. The second waits here, then finds it no
    // longer joinable.
    const std::lock_guard joining(joinLock);
    if (thread.joinable()) thread.join();

    auto& registry = Singleton<Registry>();
    const std::lock_guard lock(registry.lock);
    std::erase_if(registry.runs, [this](const auto& each) { return each.get() == this; });
  }

  static inline thread_local constinit const Run* current = nullptr;

  std::stop_source stop;
  std::atomic<bool> running = true;
  std::mutex joinLock;
  std::thread thread;
};

namespace {

struct PostedWork {
  std::mutex lock;
  std::vector<std::function<void()>> items;
};

}  // namespace

Thread::Thread() = default;

Thread::~Thread() { Stop(); }

std::shared_ptr<Thread::Run> Thread::run() const {
  const std::lock_guard lock(Singleton<Run::Registry>().lock);
  return _run;
}

void Thread::Start(std::string name, Body body) {
  Stop();
  constexpr size_t kLongestName = 15;
  // Linux refuses a name of more than 15 bytes outright instead of cutting it.
  name.resize(std::min(name.size(), kLongestName));

  const auto fresh = std::make_shared<Run>();
  auto& registry = Singleton<Run::Registry>();
  // Held until `_run` is set, so that a body asking for its own run at once does not get the
  // earlier one.
  const std::lock_guard lock(registry.lock);
  fresh->thread = std::thread([self = fresh.get(), name = std::move(name), body = std::move(body)]() mutable {
    Run::current = self;
    pthread_setname_np(pthread_self(), name.c_str());
    LogFailureOf([&] { body(self->stop.get_token()); });
    self->running = false;
  });
  registry.runs.push_back(fresh);
  _run = fresh;
}

void Thread::RequestStop() {
  if (const auto current = run()) current->stop.request_stop();
}

void Thread::Stop() {
  RequestStop();
  Join();
}

void Thread::Join() {
  if (const auto current = run()) current->Join();
}

bool Thread::isRunning() const {
  const auto current = run();
  return current && current->running;
}

bool Thread::Sleep(const std::stop_token& stop, std::chrono::milliseconds duration) {
  std::mutex mutex;
  std::unique_lock lock(mutex);
  // The predicate is never true, so a spurious wake goes back to waiting until the time is up or a
  // stop comes.
  std::condition_variable_any().wait_for(lock, stop, duration, [] { return false; });
  return !stop.stop_requested();
}

// Not for a thread started here: its own run would never leave the registry, and the loop would
// not end.
void Thread::StopAll() {
  const auto unjoined = [] {
    auto& registry = Singleton<Run::Registry>();
    const std::lock_guard lock(registry.lock);
    return registry.runs;
  };
  // A thread may start another on its way out.
  for (auto runs = unjoined(); !runs.empty(); runs = unjoined()) {
    // All are asked before any is joined, so three bodies that need 100 ms each take about 100 ms
    // together, not 300.
    for (const auto& each : runs) each->stop.request_stop();
    for (const auto& each : runs) each->Join();
  }
}

// Statics are initialised on the thread that starts the process.
const bool MainThread::_claimed = _isCurrent = true;

void MainThread::Post(std::function<void()> work) {
  auto& posted = Singleton<PostedWork>();
  const std::lock_guard lock(posted.lock);
  posted.items.push_back(std::move(work));
}

void MainThread::RunPosted() {
  auto& posted = Singleton<PostedWork>();
  std::unique_lock lock(posted.lock);
  // Taken out under the lock but run without it, so that work may itself post. What it posts waits
  // for the next call.
  const auto items = std::exchange(posted.items, {});
  lock.unlock();
  for (const auto& work : items) LogFailureOf(work);
}

}  // namespace motte::inline host
