/*
 * Measures what components without hooks add to an idle frame, as the time with 10,000 of them
 * over that with 100, and as the allocations made in 100 frames. FillScene replaces the scene and
 * steps it three times first.
 */
#include "Allocations.h"
#include "Ratio.h"
#include "host/scene/FrameLoop.h"
#include "host/scene/Scenes.h"

namespace motte::bench {
namespace {

constexpr double kStep = 1.0 / 30;

void FillScene(int components) {
  Scenes::DestroyAll();
  while (components-- > 0) SceneObject::Create()->AddComponent<Component>();
  // The first frames find out that none of them has a hook.
  for (int frame = 0; frame < 3; ++frame) FrameLoop::Step(kStep);
}

Ratio::Benchmark IdleFrames(int components) {
  return [components](benchmark::State& state) {
    FillScene(components);
    for ([[maybe_unused]] auto _ : state) FrameLoop::Step(kStep);
  };
}

const Ratio kIdleCost("idle frame: 10,000 components without hooks / 100", 2, IdleFrames(10'000), IdleFrames(100));

const Ratio kIdleAllocations("idle frame: allocations in 100 frames", 0, [] {
  FillScene(100);
  // Read after FillScene, so the allocations for the scene and its first frames are left out.
  const int64_t before = AllocationCount();
  for (int frame = 0; frame < 100; ++frame) FrameLoop::Step(kStep);
  return static_cast<double>(AllocationCount() - before);
});

}  // namespace
}  // namespace motte::bench
