#include "pack/PackWork.h"

#include <deque>
#include <map>
#include <memory>
#include <mutex>

#include "host/core/Thread.h"

namespace motte {

void PackWork::InParallel(std::string_view step, size_t count, const Job& job) const {
  Run(step, count, job, std::min<size_t>(count, std::thread::hardware_concurrency()));
}

void PackWork::Run(std::string_view step, size_t count, const Job& job, size_t threadCount) const {
  std::mutex mutex;
  size_t next = 0, done = 0;
  std::map<size_t, std::exception_ptr> failures;

  const auto takeJobs = [&] {
    std::unique_lock lock(mutex);
    while (next < count && failures.empty()) {
      const size_t index = next++;
      lock.unlock();
      std::exception_ptr failure;
      try {
        job(index);
      } catch (const std::exception&) {
        failure = std::current_exception();
      }
      lock.lock();
      if (failure) failures[index] = std::move(failure);
      if (_progress) _progress(step, ++done, count);
    }
  };

  if (_progress && count > 0) _progress(step, 0, count);
  std::deque<Thread> helpers;
  for (size_t i = 1; i < threadCount; ++i) {
    helpers.emplace_back().Start("pack", [&](const std::stop_token&) { takeJobs(); });
  }
  takeJobs();
  for (Thread& helper : helpers) helper.Join();
  if (!failures.empty()) std::rethrow_exception(failures.begin()->second);
}

}  // namespace motte
