#pragma once

#include <atomic>
#include <list>

#include "host/core/Object.h"
#include "host/core/SyncQueue.h"
#include "host/core/Thread.h"
#include "host/http/HttpTransfer.h"

namespace motte::inline host {

/// What a `WebRequest` and the worker share.
struct HttpJob {
  struct Outcome {
    int status = 0;
    bool isNetworkError = false;
    std::string error;
    std::string data;
  };

  void Finish(Outcome result) {
    outcome = std::move(result);
    isDone = true;
  }
  void Fail(std::string_view error) { Finish({.isNetworkError = true, .error = std::string(error)}); }

  HttpRequest request;
  std::atomic<float> progress = 0;
  /// Nobody wants the answer any more.
  std::atomic<bool> isAbandoned = false;
  /// The outcome is the worker's until this is set, and the request's from then on.
  std::atomic<bool> isDone = false;
  Outcome outcome;
};

/// The one thread that runs every `WebRequest`. It starts with the first and sleeps while there is none.
class HttpWorker {
 public:
  static HttpWorker& instance() { return Singleton<HttpWorker>(); }

  // Any thread may call these.
  void Add(std::shared_ptr<HttpJob> job);
  void Abandon(HttpJob& job);

 private:
  struct Entry {
    std::shared_ptr<HttpJob> job;
    std::string server;
    /// Empty while the job waits for its turn.
    std::optional<HttpTransfer> transfer;
  };

  void Run(const std::stop_token& stop);
  void TakeNewJobs();
  void StartWaitingJobs();
  /// Brings the job up to date with its transfer, and finishes it when that has ended.
  static void Follow(HttpJob& job, HttpTransfer& transfer);
  std::chrono::milliseconds shortestTimeLeft() const;

  HttpDriver _driver = MakeHttpDriver();
  SyncQueue<std::shared_ptr<HttpJob>> _added;
  /// In the order they were added. Only the thread touches them.
  std::list<Entry> _entries;
  std::mutex _startLock;
  Thread _thread;
};

}  // namespace motte::inline host
