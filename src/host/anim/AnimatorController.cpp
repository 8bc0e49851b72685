/*
 * Builds an `AnimatorController` from JSON text and finds its parameters and states by name.
 * `Parse` reads parameters first, then states, then the default state and the transitions, because
 * references to parameters and states become indices at once and need the lists they point into to
 * be filled. The first wrong field throws, so no half-read controller is returned.
 */
#include "host/anim/AnimatorController.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "host/anim/JsonFields.h"
#include "host/core/Error.h"

namespace motte::inline host {
namespace {

using Json = nlohmann::json;
using Mode = AnimatorController::Condition::Mode;

// The labels are matched exactly, case included, and `Choice` lists them in its error message.
constexpr std::pair<std::string_view, AnimatorParameterType> kParameterTypes[] = {
    {"Float", AnimatorParameterType::Float},
    {"Int", AnimatorParameterType::Int},
    {"Bool", AnimatorParameterType::Bool},
    {"Trigger", AnimatorParameterType::Trigger},
};
constexpr std::pair<std::string_view, Mode> kModes[] = {
    {"If", Mode::If},     {"IfNot", Mode::IfNot},   {"Greater", Mode::Greater},
    {"Less", Mode::Less}, {"Equals", Mode::Equals}, {"NotEqual", Mode::NotEqual},
};

// Turns the -1 of `FindState` into an error, so that an index stored in the controller points at a
// state. It needs `states` to be complete, which is why transitions are read last.
int StateNamed(const AnimatorController& controller, const std::string& name) {
  const int index = controller.FindState(name);
  if (index < 0) throw Error(fmt::format("There is no state \"{}\"", name));
  return index;
}

int ParameterNamed(const AnimatorController& controller, const std::string& name) {
  const int index = controller.FindParameter(name);
  if (index < 0) throw Error(fmt::format("There is no parameter \"{}\"", name));
  return index;
}

// Without "type" the parameter is a float; without "default" it starts at 0.
AnimatorController::Parameter ReadParameter(const Json& table) {
  JsonFields::CheckKeys(table, {"name", "type", "default"});
  AnimatorController::Parameter parameter;
  parameter.name = JsonFields::Text(table, "name");
  parameter.type = JsonFields::Choice(table, "type", kParameterTypes, AnimatorParameterType::Float);
  if (const Json* given = JsonFields::Find(table, "default")) {
    // Every type keeps its start value as a float: true becomes 1, false 0, and a number stays as
    // given. A text or a list throws in `Number`.
    parameter.defaultValue = given->is_boolean() ? (given->get<bool>() ? 1.0F : 0.0F) : JsonFields::Number(*given);
  }
  return parameter;
}

AnimatorController::State ReadState(const AnimatorController& controller, const Json& table,
                                    const std::function<Value(std::string_view)>& resolve) {
  JsonFields::CheckKeys(table, {"name", "clip", "speed", "speedParameter", "behaviours"});
  AnimatorController::State state;
  state.name = JsonFields::Text(table, "name");
  // A missing or null "clip" leaves `state.clip` null, which is the valid form of a state that
  // holds the pose.
  if (const Json* clip = JsonFields::Find(table, "clip")) {
    const std::string path = JsonFields::TextOf(*clip, "clip");
    state.clip = resolve(path).As<AnimationClip>();
    // Without this check a path to some other kind of asset would pass for a state that holds the
    // pose.
    if (!state.clip) throw Error(fmt::format("\"{}\" is not a clip", path));
  }
  state.speed = JsonFields::Number(table, "speed", 1);
  if (const Json* parameter = JsonFields::Find(table, "speedParameter")) {
    state.speedParameter = ParameterNamed(controller, JsonFields::TextOf(*parameter, "speedParameter"));
  }
  // Only the class names are kept here; nothing is looked up or made while parsing.
  if (const Json* behaviours = JsonFields::Find(table, "behaviours")) {
    for (const Json& each : JsonFields::ListOf(*behaviours, "behaviours")) {
      state.behaviours.push_back(JsonFields::TextOf(each, "behaviours"));
    }
  }
  return state;
}

AnimatorController::Transition ReadTransition(const AnimatorController& controller, const Json& table) {
  JsonFields::CheckKeys(table,
                        {"from", "to", "conditions", "hasExitTime", "exitTime", "duration", "canTransitionToSelf"});
  AnimatorController::Transition transition;
  // "Any" is a reserved word here, and also what a missing "from" means. It becomes `kAnyState`
  // and is not looked up among the states.
  const std::string from = JsonFields::Text(table, "from", "Any");
  transition.from = from == "Any" ? AnimatorController::Transition::kAnyState : StateNamed(controller, from);
  // There is no fallback for "to", so leaving it out throws.
  transition.to = StateNamed(controller, JsonFields::Text(table, "to"));
  if (const Json* conditions = JsonFields::Find(table, "conditions")) {
    for (const Json& each : JsonFields::ListOf(*conditions, "conditions")) {
      JsonFields::CheckKeys(each, {"parameter", "mode", "threshold"});
      AnimatorController::Condition condition;
      condition.parameter = ParameterNamed(controller, JsonFields::Text(each, "parameter"));
      // A condition that gives just a parameter is an `If` with threshold 0.
      condition.mode = JsonFields::Choice(each, "mode", kModes, Mode::If);
      condition.threshold = JsonFields::Number(each, "threshold", 0);
      transition.conditions.push_back(condition);
    }
  }
  transition.hasExitTime = JsonFields::Flag(table, "hasExitTime", false);
  transition.exitTime = JsonFields::Number(table, "exitTime", 1);
  // A negative duration becomes 0, and a missing one 0.25 seconds.
  transition.duration = std::max(JsonFields::Number(table, "duration", 0.25F), 0.0F);
  transition.canTransitionToSelf = JsonFields::Flag(table, "canTransitionToSelf", false);
  // Such a transition would have nothing to wait for. Giving "exitTime" alone is not enough:
  // {"to": "Run", "exitTime": 0.9} throws, as "hasExitTime" is still false.
  if (transition.conditions.empty() && !transition.hasExitTime) {
    throw Error("A transition without conditions needs an exit time");
  }
  return transition;
}

}  // namespace

Ref<AnimatorController> AnimatorController::Parse(std::string_view json,
                                                  const std::function<Value(std::string_view)>& resolve) {
  const Json document = JsonFields::Parse(json);
  JsonFields::CheckKeys(document, {"parameters", "states", "defaultState", "transitions"});
  auto controller = New<AnimatorController>();
  // The place covers the whole list, so a message starts with "parameters: " and does not say
  // which entry failed, unlike those for states and transitions.
  JsonFields::Within("parameters", [&] {
    if (const Json* list = JsonFields::Find(document, "parameters")) {
      for (const Json& each : JsonFields::ListOf(*list, "parameters")) {
        Parameter parameter = ReadParameter(each);
        // `FindParameter` returns the first match, so a second parameter of the same name could
        // not be reached by name.
        if (controller->FindParameter(parameter.name) >= 0) {
          throw Error(fmt::format("The parameter \"{}\" is there twice", parameter.name));
        }
        controller->parameters.push_back(std::move(parameter));
      }
    }
  });
  const Json* states = JsonFields::Find(document, "states");
  // Missing, null and empty lists all end here. With at least one state, the initial
  // `defaultState` of 0 is a valid index.
  if (!states || JsonFields::ListOf(*states, "states").empty()) throw Error("A controller needs a state");
  for (const Json& each : JsonFields::ListOf(*states, "states")) {
    // The size before the push, plus 1, is the number of the entry being read: with two states
    // stored, a failure in the next starts with "state 3: ".
    JsonFields::Within(fmt::format("state {}", controller->states.size() + 1), [&] {
      State state = ReadState(*controller, each, resolve);
      if (controller->FindState(state.name) >= 0) {
        throw Error(fmt::format("The state \"{}\" is there twice", state.name));
      }
      controller->states.push_back(std::move(state));
    });
  }
  // When left out, the first state in the list is the default.
  if (const Json* initial = JsonFields::Find(document, "defaultState")) {
    controller->defaultState = StateNamed(*controller, JsonFields::TextOf(*initial, "defaultState"));
  }
  if (const Json* list = JsonFields::Find(document, "transitions")) {
    for (const Json& each : JsonFields::ListOf(*list, "transitions")) {
      // Transitions keep the order of the JSON list, which decides between several that hold at
      // once.
      JsonFields::Within(fmt::format("transition {}", controller->transitions.size() + 1),
                         [&] { controller->transitions.push_back(ReadTransition(*controller, each)); });
    }
  }
  return controller;
}

// A linear search with exact comparison. The index stays right only while the order of
// `parameters` does not change, and conditions and states store such indices.
int AnimatorController::FindParameter(std::string_view name) const {
  for (size_t i = 0; i < parameters.size(); ++i) {
    if (parameters[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

int AnimatorController::FindState(std::string_view name) const {
  for (size_t i = 0; i < states.size(); ++i) {
    if (states[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace motte::inline host
