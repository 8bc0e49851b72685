#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>

namespace motte::bench {

/// One figure of `make bench`, printed beside the most that it should be. Define it at namespace scope. Each is
/// measured in a process of its own, with fresh singletons and empty `Roots`.
struct Ratio {
  using Benchmark = std::function<void(benchmark::State&)>;

  /// The time of one iteration of `subject` over that of `baseline`, each the best of several interleaved runs.
  Ratio(std::string title, double target, Benchmark subject, Benchmark baseline);
  /// Any other figure: a ratio of long runs or of memory, or a count.
  Ratio(std::string title, double target, std::function<double()> measure);
};

/// How long `work` takes, in seconds.
double SecondsOf(const std::function<void()>& work);

}  // namespace motte::bench
