#pragma once

#include <string>
#include <vector>

#include "host/anim/Animator.h"
#include "host/scene/SceneObject.h"

namespace motte::test {

/// An animator that waits in "still" and goes, from any state, to the state named after each trigger that is set, so
/// that `currentStateName()` tells the last trigger used. It also has the integer "actType".
inline Handle<Animator> TriggeredAnimator(SceneObject& object, const std::vector<std::string>& triggers) {
  using Controller = AnimatorController;
  const auto controller = New<Controller>();
  controller->parameters.push_back({"actType", AnimatorParameterType::Int, 0});
  controller->states.push_back({.name = "still"});
  for (const std::string& trigger : triggers) {
    const int index = static_cast<int>(controller->parameters.size());
    controller->parameters.push_back({trigger, AnimatorParameterType::Trigger, 0});
    Controller::Transition toIt{.to = static_cast<int>(controller->states.size()), .duration = 0};
    toIt.canTransitionToSelf = true;
    toIt.conditions.push_back({.parameter = index, .mode = Controller::Condition::Mode::If});
    controller->transitions.push_back(toIt);
    controller->states.push_back({.name = trigger});
  }
  const Handle<Animator> animator = object.AddComponent<Animator>();
  animator->SetController(controller);
  return animator;
}

}  // namespace motte::test
