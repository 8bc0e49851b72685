#pragma once

#include <functional>
#include <string_view>

namespace motte {

/// Runs the steps of a packing, and tells how far each has come.
class PackWork {
 public:
  /// Called by one thread at a time, but not always the same.
  using Progress = std::function<void(std::string_view step, size_t done, size_t total)>;
  using Job = std::function<void(size_t index)>;

  explicit PackWork(Progress progress) : _progress(std::move(progress)) {}

  /// Runs the job for each index below `count`, on all cores. Of several failures, that of the lowest index is thrown.
  void InParallel(std::string_view step, size_t count, const Job& job) const;
  /// The same on this thread.
  void InTurn(std::string_view step, size_t count, const Job& job) const { Run(step, count, job, 1); }

 private:
  void Run(std::string_view step, size_t count, const Job& job, size_t threadCount) const;

  Progress _progress;
};

}  // namespace motte
