/*
 * Measures what physics adds to a frame, in time and in allocations. FillWorld rebuilds the scene
 * and runs a few frames to warm it up, and each figure then does nothing but step FrameLoop over
 * that world.
 */
#include "Allocations.h"
#include "Ratio.h"
#include "host/physics/BoxCollider.h"
#include "host/physics/Rigidbody.h"
#include "host/physics/SphereCollider.h"
#include "host/scene/Clock.h"
#include "host/scene/FrameLoop.h"
#include "host/scene/Scenes.h"
#include "host/scene/Transform.h"

namespace motte::bench {
namespace {

// A power of two, so the cast to float for the fixed step is exact and both steps are equal.
constexpr double kStep = 1.0 / 32;

/// A field of fixed boxes and, above them, falling balls.
void FillWorld(int colliders, int bodies) {
  // The two sides of a ratio take turns, so the world of the other one has to go first.
  Scenes::DestroyAll();
  Clock::SetFixedDeltaTime(static_cast<float>(kStep));
  for (int index = 0; index < colliders; ++index) {
    SceneObject::Create()->AddComponent<BoxCollider>()->transform().SetPosition({index * 2.0F, 0, 0});
  }
  for (int index = 0; index < bodies; ++index) {
    const auto ball = SceneObject::Create();
    ball->transform().SetPosition({index * 2.0F, 1000, 0});
    ball->AddComponent<SphereCollider>();
    ball->AddComponent<Rigidbody>();
  }
  for (int frame = 0; frame < 3; ++frame) FrameLoop::Step(kStep);
}

Ratio::Benchmark Frames(int colliders, int bodies) {
  return [colliders, bodies](benchmark::State& state) {
    FillWorld(colliders, bodies);
    for ([[maybe_unused]] auto _ : state) FrameLoop::Step(kStep);
  };
}

const Ratio kIdleWorld("physics: frame with 1,000 fixed colliders and no body / an empty frame", 1.1, Frames(1'000, 0),
                       Frames(0, 0));

// The count is first read after FillWorld, which keeps the allocations of building the world out.
const Ratio kIdleAllocations("physics: allocations in 100 frames with 1,000 fixed colliders and no body", 0, [] {
  FillWorld(1'000, 0);
  const int64_t before = AllocationCount();
  for (int frame = 0; frame < 100; ++frame) FrameLoop::Step(kStep);
  return static_cast<double>(AllocationCount() - before);
});

// Ten times the boxes and the balls: linear growth gives 10, quadratic 100.
const Ratio kFalling("physics: frame with 1,000 falling balls / 100", 12, Frames(1'000, 1'000), Frames(100, 100));

}  // namespace
}  // namespace motte::bench
