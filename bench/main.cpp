/*
 * Runs the figures that Ratio objects register before main starts, and prints each value beside
 * its target. Each figure is measured in a forked child, so that a crash or leftover global state
 * does not reach the next one; the parent learns the result from the exit status alone.
 */
#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <limits>
#include <vector>

#include "Ratio.h"
#include "cli/DescribeAll.h"
#include "host/core/FreedMemory.h"
#include "host/core/Log.h"
#include "host/files/Roots.h"
#include "host/scene/FrameLoop.h"
#include "support/TempFolder.h"

namespace motte::bench {
namespace {

struct Figure {
  std::string title;
  double target;
  std::function<double()> measure;
};

// A static inside the function is made on first use, so Ratio objects in other files can register
// whatever the order of static initialisation.
std::vector<Figure>& Figures() {
  static std::vector<Figure> figures;
  return figures;
}

/// Keeps the time of one iteration instead of printing it.
struct LastTime : benchmark::BenchmarkReporter {
  bool ReportContext(const Context&) override { return true; }
  // The time is in the benchmark's own unit, which cancels out when Compare divides two of them.
  void ReportRuns(const std::vector<Run>& runs) override { time = runs.back().GetAdjustedRealTime(); }

  double time = 0;
};

double IterationTime(const Ratio::Benchmark& body) {
  // Leaves only this body registered; otherwise earlier ones would run again too.
  benchmark::ClearRegisteredBenchmarks();
  benchmark::RegisterBenchmark("run", body)->MinTime(0.2)->UseRealTime();
  LastTime reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  return reporter.time;
}

// Takes the best of five alternating rounds for each side, as disturbances mostly add time. Bests
// of 12 and 8 give 1.5.
double Compare(const Ratio::Benchmark& subject, const Ratio::Benchmark& baseline) {
  constexpr int kRounds = 5;
  double subjectTime = std::numeric_limits<double>::max();
  double baselineTime = subjectTime;
  for (int round = 0; round < kRounds; ++round) {
    subjectTime = std::min(subjectTime, IterationTime(subject));
    baselineTime = std::min(baselineTime, IterationTime(baseline));
  }
  return subjectTime / baselineTime;
}

bool MeasureAndPrint(const Figure& figure) {
  const test::TempFolder package;
  const test::TempFolder persistent;
  Roots::package = package.path();
  Roots::persistent = persistent.path();
  // As the program keeps it.
  FreedMemory::Keep();
  DescribeAll();
  Clock::Step(0);

  // Stays false if the measuring throws before its line is printed. A missed target still counts
  // as measured.
  bool measured = false;
  LogFailureOf([&] {
    const double value = figure.measure();
    fmt::print("{:8.2f} {:8.2f}  {:6}  {}\n", value, figure.target, value <= figure.target ? "met" : "MISSED",
               figure.title);
    measured = true;
  });
  // Comes before the return, while both temporary folders still exist.
  FrameLoop::Shutdown();
  return measured;
}

}  // namespace

Ratio::Ratio(std::string title, double target, Benchmark subject, Benchmark baseline)
    : Ratio(std::move(title), target, [subject, baseline] { return Compare(subject, baseline); }) {}

Ratio::Ratio(std::string title, double target, std::function<double()> measure) {
  Figures().push_back({std::move(title), target, std::move(measure)});
}

double SecondsOf(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace motte::bench

/// With an argument, only the figures whose title holds it. A missed target is printed; only a crash is a failure.
int main(int argc, char** argv) {
  const std::string wanted = argc > 1 ? argv[1] : "";
  int failures = 0;
  fmt::print("{:>8} {:>8}\n", "measured", "at most");
  for (const auto& figure : motte::bench::Figures()) {
    // An empty string is found in every title, so without an argument all figures run.
    if (figure.title.find(wanted) == std::string::npos) continue;
    // Text still in the buffer would be copied into the child and printed twice.
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) return motte::bench::MeasureAndPrint(figure) ? 0 : 1;
    int status = 0;
    // A status other than 0 covers both an exit code of 1 and a death by signal.
    if (child < 0 || waitpid(child, &status, 0) < 0 || status != 0) {
      fmt::print("{:17}  FAILED  {}\n", "", figure.title);
      ++failures;
    }
  }
  return failures > 0;
}
