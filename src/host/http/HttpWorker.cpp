/*
 * Runs HTTP jobs on one background thread, which the first added job starts. New jobs arrive
 * through a queue; the thread moves them into its own list, starts as many per server as the limit
 * allows, advances the transfers and copies their state into the jobs. Then it sleeps until a
 * transfer, a wake-up or a time-out needs it. Other threads reach it through the queue, the
 * abandon flag and the driver's wake-up, so the list needs no lock.
 */
#include "host/http/HttpWorker.h"

#include <algorithm>
#include <limits>

#include "host/core/OrderedMap.h"

namespace motte::inline host {
namespace {

constexpr int kMostTransfersPerServer = 20;
/// A body is held in memory, so an endless one has to end somewhere.
constexpr int64_t kLargestBody = std::numeric_limits<int32_t>::max();

// With no stated length, 1 MiB received gives 0.5 and 3 MiB gives 0.75, so the value rises without
// reaching the end early.
float ProgressOf(int64_t received, int64_t statedLength) {
  constexpr int64_t kHalfWayOfUnknownLength = 1 << 20;
  const int64_t whole = statedLength > 0 ? statedLength : received + kHalfWayOfUnknownLength;
  return std::min(1.0F, static_cast<float>(received) / static_cast<float>(whole));
}

}  // namespace

void HttpWorker::Add(std::shared_ptr<HttpJob> job) {
  // The job is queued before the wake-up, so the woken thread finds it.
  _added.Push(std::move(job));
  curl_multi_wakeup(_driver.get());
  const std::lock_guard lock(_startLock);
  if (!_thread.isRunning()) _thread.Start("http", [this](const std::stop_token& stop) { Run(stop); });
}

void HttpWorker::Abandon(HttpJob& job) {
  job.isAbandoned = true;
  curl_multi_wakeup(_driver.get());
}

void HttpWorker::Run(const std::stop_token& stop) {
  const std::stop_callback wake(stop, [this] { curl_multi_wakeup(_driver.get()); });
  while (!stop.stop_requested()) {
    TakeNewJobs();
    HttpTransfer::Advance(_driver);
    for (Entry& entry : _entries) {
      if (entry.transfer) Follow(*entry.job, *entry.transfer);
    }
    // Erasing an entry also destroys its transfer. This comes before waiting jobs are started, so
    // a freed place is filled in the same round.
    _entries.remove_if([](const Entry& entry) { return entry.job->isDone || entry.job->isAbandoned; });
    StartWaitingJobs();
    HttpTransfer::Await(_driver, shortestTimeLeft());
  }
  // Jobs still in the queue are taken too, so that they also get an outcome.
  TakeNewJobs();
  for (const Entry& entry : _entries) entry.job->Fail(HttpTransfer::kAborted);
  _entries.clear();
}

void HttpWorker::TakeNewJobs() {
  for (std::shared_ptr<HttpJob>& job : _added.TakeAll()) {
    Entry& entry = _entries.emplace_back();
    entry.server = HttpTransfer::ServerOf(job->request.url);
    entry.job = std::move(job);
  }
}

void HttpWorker::StartWaitingJobs() {
  // Jobs start in order, so the running ones of a server always come before its waiting ones.
  TextMap<int> places;
  // With 25 jobs for one server, the last five count as 21 to 25 and wait; once a running one is
  // erased, the next moves up to 20 and starts.
  for (auto entry = _entries.begin(); entry != _entries.end();) {
    try {
      if (++places[entry->server] <= kMostTransfersPerServer && !entry->transfer) {
        entry->transfer.emplace(_driver, std::move(entry->job->request));
      }
      ++entry;
    } catch (const std::exception& failure) {
      // The failed job gives its place back to the next one of that server.
      --places[entry->server];
      entry->job->Fail(failure.what());
      entry = _entries.erase(entry);
    }
  }
}

void HttpWorker::Follow(HttpJob& job, HttpTransfer& transfer) {
  // A failed transfer may be over as well, so the error has to be checked first.
  if (const std::string error = transfer.networkError(); !error.empty()) return job.Fail(error);
  if (transfer.isOver()) {
    job.progress = 1;
    return job.Finish({.status = transfer.status(), .error = transfer.httpError(), .data = std::move(transfer.body)});
  }
  if (transfer.timeLeft().count() == 0) return job.Fail(transfer.timeoutError());
  if (!transfer.hasAnswer()) return;

  const int64_t received = std::ssize(transfer.body);
  const int64_t statedLength = transfer.contentLength();
  if (std::max(received, statedLength) > kLargestBody) return job.Fail("The answer is too large");
  job.progress = ProgressOf(received, statedLength);
}

std::chrono::milliseconds HttpWorker::shortestTimeLeft() const {
  auto shortest = std::chrono::milliseconds::max();
  for (const Entry& entry : _entries) {
    if (entry.transfer) shortest = std::min(shortest, entry.transfer->timeLeft());
  }
  return shortest;
}

}  // namespace motte::inline host
