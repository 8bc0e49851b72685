/*
 * Measures how the cost of a frame grows with the number of walking townspeople. FillCity clears
 * the scenes, reseeds the random generator with a fixed value and builds the walkers, so that runs
 * with the same count start from the same setup. CityFrames wraps this in a benchmark whose timed
 * loop does nothing but step the frame loop, and the ratio at the end sets 400 walkers against
 * 200.
 */
#include "Ratio.h"
#include "host/anim/Animator.h"
#include "host/core/Random.h"
#include "host/scene/FrameLoop.h"
#include "host/scene/SceneObject.h"
#include "host/scene/Scenes.h"
#include "worldmap/city/actors/CityNpcMoveTaskList.h"

namespace motte::bench {
namespace {

constexpr double kStep = 1.0 / 30;

/// An animator with a walk and two idle actions, reached from any state by their triggers.
Ref<AnimatorController> WalkerController() {
  using Controller = AnimatorController;
  const auto controller = New<Controller>();
  controller->states.push_back({.name = "still"});
  for (const char* trigger : {"playWalk", "idle1", "idle2"}) {
    // The target index is read before its state is pushed at the end of the pass, so it names that
    // state. In the first pass "playWalk" gets state 1, after "still", and parameter 0.
    Controller::Transition toIt{.to = static_cast<int>(controller->states.size()), .duration = 0};
    toIt.conditions.push_back({.parameter = static_cast<int>(controller->parameters.size())});
    controller->transitions.push_back(toIt);
    controller->parameters.push_back({trigger, AnimatorParameterType::Trigger, 0});
    controller->states.push_back({.name = trigger});
  }
  return controller;
}

/// That many townspeople, each with its animator, walking a square route with pauses.
void FillCity(int walkers) {
  Scenes::DestroyAll();
  Random::InitState(3);
  const Ref<AnimatorController> controller = WalkerController();
  for (int index = 0; index < walkers; ++index) {
    const Handle<SceneObject> person = SceneObject::Create("Walker");
    const Handle<SceneObject> body = SceneObject::Create("Body", person->transform());
    const Handle<Animator> animator = body->AddComponent<Animator>();
    animator->SetController(controller);
    // The object stays inactive while the walker gets its animator, actions and route, and is
    // active again before Play.
    person->SetActive(false);
    const auto walker = person->AddComponent<CityNpcMoveTaskList>();
    walker->m_Animator = animator;
    walker->m_ActionList = "idle1;idle2";
    // Sides run from 2 to 8 and speeds from 1 to 3, so walkers do not move in step. Walker 10 has
    // side 5 and speed 2.
    const float side = 2 + static_cast<float>(index % 7);
    const Vector3 corners[]{{0, 0, 0}, {side, 0, 0}, {side, 0, side}, {0, 0, side}};
    for (int leg = 0; leg < 4; ++leg) {
      const auto item = New<MoveTaskItem>();
      item->fromPos = corners[leg];
      item->toPos = corners[(leg + 1) % 4];
      item->rotation = Quaternion::Euler({0, 90.0F * static_cast<float>(leg), 0});
      item->speed = 1 + static_cast<float>(index % 3);
      walker->m_MyItemList.push_back(item);
    }
    person->SetActive(true);
    walker->Play();
  }
  for (int frame = 0; frame < 3; ++frame) FrameLoop::Step(kStep);
}

Ratio::Benchmark CityFrames(int walkers) {
  return [walkers](benchmark::State& state) {
    FillCity(walkers);
    for ([[maybe_unused]] auto _ : state) FrameLoop::Step(kStep);
  };
}

const Ratio kWalkersGrowLinearly("city frame: 400 walkers / 200 walkers", 2.2, CityFrames(400), CityFrames(200));

}  // namespace
}  // namespace motte::bench
