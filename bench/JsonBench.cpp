#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "Ratio.h"
#include "lib/json/JSON.h"

namespace motte::bench {
namespace {

/// Like a server's reply: many small records of numbers, texts and short lists.
std::string Document(size_t megabytes) {
  std::string text = R"({"state":0,"cities":[)";
  for (int i = 0; text.size() < megabytes << 20; ++i) {
    text +=
        fmt::format(R"({}{{"id":{},"owner":{},"name":"城市 {}","x":{}.25,"y":{},"shielded":{},"troops":[{},{},{}],)"
                    R"("notice":"Gather at the \"north gate\" before dawn.\nBring ladders."}})",
                    i == 0 ? "" : ",", i, 9'000'000'000 + i, i, i % 1200, i % 977, i % 3 == 0, i % 50, i * 7, i % 9);
  }
  return text + "]}";
}

Ratio::Benchmark Reading(size_t megabytes) {
  return [=](benchmark::State& state) {
    const std::string text = Document(megabytes);
    for (auto _ : state) benchmark::DoNotOptimize(JSON::Parse(text));
  };
}

Ratio::Benchmark Writing(size_t megabytes) {
  return [=](benchmark::State& state) {
    const Ref<JSONNode> tree = JSON::Parse(Document(megabytes));
    for (auto _ : state) benchmark::DoNotOptimize(tree->ToString());
  };
}

const Ratio kReading("JSON: reading 1 MB, to nlohmann::json", 1, Reading(1), [](benchmark::State& state) {
  const std::string text = Document(1);
  for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(text));
});

const Ratio kWriting("JSON: writing 1 MB, to nlohmann::json", 1, Writing(1), [](benchmark::State& state) {
  const auto tree = nlohmann::json::parse(Document(1));
  for (auto _ : state) benchmark::DoNotOptimize(tree.dump());
});

// Linear growth is 16 and quadratic 256. The allowance is for a tree that no longer fits the processor's caches.
const Ratio kReadingGrowth("JSON: reading 16 MB, to 1 MB", 17, Reading(16), Reading(1));
// The text of 16 MB outgrows the heap, so its pages come from the system afresh each time, unlike those of 1 MB.
const Ratio kWritingGrowth("JSON: writing 16 MB, to 1 MB", 32, Writing(16), Writing(1));

}  // namespace
}  // namespace motte::bench
