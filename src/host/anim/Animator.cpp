/*
 * Runs a state machine over clips: parameters and exit times choose transitions, and the current
 * state, or a fade between two, poses the objects. `SetController` resets everything and leaves
 * the entry of the default state to the first `Advance`. Each `Advance` moves the times, ends a
 * finished fade, looks for a transition, poses, and fires events, in that order. `_current` is the
 * state playing or being left, and `_next` the one fading in; a negative state index in `_next`
 * means that no fade runs. `Play`, `CrossFade` and transitions all go through `Enter`.
 */
#include "host/anim/Animator.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "host/anim/AnimationStep.h"
#include "host/anim/PoseMixer.h"
#include "host/anim/StateMachineBehaviour.h"
#include "host/core/Log.h"
#include "host/core/LogOnce.h"
#include "host/core/Type.h"
#include "host/scene/Clock.h"
#include "host/scene/SceneObject.h"

namespace motte::inline host {

using Kind = AnimatorParameterType;
using Mode = AnimatorController::Condition::Mode;

Animator::Animator() = default;
Animator::~Animator() = default;

// `_values` runs parallel to the controller's parameters and `_behaviours` to its states, so both
// are rebuilt here. Parameter values set earlier are lost, even when the same controller is set
// again.
void Animator::SetController(Ref<AnimatorController> controller) {
  _controller = std::move(controller);
  _values.clear();
  _behaviours.clear();
  _current = {};
  _next = {};
  _fadeTime = _fadeLength = 0;
  _enterPending = false;
  if (!_controller || _controller->states.empty()) return;
  for (const AnimatorController::Parameter& parameter : _controller->parameters) {
    _values.push_back(parameter.defaultValue);
  }
  _behaviours.resize(_controller->states.size());
  _current = {_controller->defaultState, 0};
  // No behaviour is called from here; `Advance` enters the default state on its first step.
  _enterPending = true;
}

// Gives the index into `_values`, or -1 after logging an unknown name or a wrong type. Setters
// then do nothing, and getters return 0 or false.
int Animator::ParameterOf(std::string_view name, AnimatorParameterType type) const {
  const int index = _controller ? _controller->FindParameter(name) : -1;
  if (index < 0) {
    LogContentErrorOnce(fmt::format("Parameter \"{}\" does not exist.", name));
  } else if (_controller->parameters[static_cast<size_t>(index)].type != type) {
    LogContentErrorOnce(fmt::format("Parameter \"{}\" is of another type.", name));
  } else {
    return index;
  }
  return -1;
}

void Animator::SetFloat(std::string_view name, float value) {
  if (const int i = ParameterOf(name, Kind::Float); i >= 0) _values[static_cast<size_t>(i)] = value;
}
void Animator::SetInteger(std::string_view name, int value) {
  // Every parameter type is stored as a float: whole numbers by conversion, bools and triggers as
  // 1 or 0, which readers split at 0.5.
  if (const int i = ParameterOf(name, Kind::Int); i >= 0) _values[static_cast<size_t>(i)] = static_cast<float>(value);
}
void Animator::SetBool(std::string_view name, bool value) {
  if (const int i = ParameterOf(name, Kind::Bool); i >= 0) _values[static_cast<size_t>(i)] = value ? 1.0F : 0.0F;
}
void Animator::SetTrigger(std::string_view name) {
  if (const int i = ParameterOf(name, Kind::Trigger); i >= 0) _values[static_cast<size_t>(i)] = 1;
}
void Animator::ResetTrigger(std::string_view name) {
  if (const int i = ParameterOf(name, Kind::Trigger); i >= 0) _values[static_cast<size_t>(i)] = 0;
}
float Animator::GetFloat(std::string_view name) const {
  const int i = ParameterOf(name, Kind::Float);
  return i >= 0 ? _values[static_cast<size_t>(i)] : 0;
}
int Animator::GetInteger(std::string_view name) const {
  const int i = ParameterOf(name, Kind::Int);
  return i >= 0 ? static_cast<int>(std::lround(_values[static_cast<size_t>(i)])) : 0;
}
bool Animator::GetBool(std::string_view name) const {
  const int i = ParameterOf(name, Kind::Bool);
  return i >= 0 && _values[static_cast<size_t>(i)] > 0.5F;
}

float Animator::LengthOf(int state) const {
  const Ref<AnimationClip>& clip = _controller->states[static_cast<size_t>(state)].clip;
  return clip ? clip->length() : 0;
}

// A negative `speedParameter` means the state has none. Otherwise the parameter multiplies the
// state's own speed: 2 with a parameter at 0.5 plays at 1, and a parameter at 0 halts the state.
float Animator::SpeedOf(int state) const {
  const AnimatorController::State& described = _controller->states[static_cast<size_t>(state)];
  const float factor = described.speedParameter >= 0 ? _values[static_cast<size_t>(described.speedParameter)] : 1;
  return described.speed * factor;
}

void Animator::Play(std::string_view state, int /*layer*/, float normalizedTime) {
  const int index = _controller ? _controller->FindState(state) : -1;
  if (index < 0) {
    LogContentErrorOnce(fmt::format("Animator.Play: there is no state \"{}\"", state));
    return;
  }
  // Drops a running fade first, so the state entered below plays alone.
  _next = {};
  _fadeTime = _fadeLength = 0;
  // Only the lower end is limited: 1.5 starts halfway through the second round of a looping clip.
  Enter(index, 0, std::max(normalizedTime, 0.0F));
}

void Animator::CrossFade(std::string_view state, float seconds, int layer) {
  const int index = _controller ? _controller->FindState(state) : -1;
  // `Play` also logs the unknown name, so this path needs no message of its own.
  if (index < 0 || seconds <= 0) return Play(state, layer);
  // A fade already running is replaced: its target is dropped, and the new one fades in from
  // `_current`.
  _next = {index, 0};
  _fadeTime = 0;
  _fadeLength = seconds;
  Enter(index, seconds, 0);
}

// Makes the state current at once when `seconds` is 0 or less; for a fade the caller has already
// set `_next`, and `_current` stays as the state being left. Then it calls the state's behaviours,
// creating them on the first entry.
void Animator::Enter(int state, float seconds, float normalizedTime) {
  if (seconds <= 0) _current = {state, normalizedTime * LengthOf(state)};
  // A `Play` or `CrossFade` before the first `Advance` thus cancels the pending entry of the
  // default state.
  _enterPending = false;
  std::vector<Ref<StateMachineBehaviour>>& behaviours = _behaviours[static_cast<size_t>(state)];
  const auto& names = _controller->states[static_cast<size_t>(state)].behaviours;
  if (behaviours.size() != names.size()) {
    behaviours.clear();
    const Type* base = Types::instance().Find(typeid(StateMachineBehaviour));
    for (const std::string& name : names) {
      const Type* type = Types::instance().Find(name);
      if (!type || !base || !type->IsA(*base) || !type->canCreate()) {
        LogContentErrorOnce(fmt::format("\"{}\" is no state machine behaviour", name));
        // The null keeps the list as long as the names, so later entries neither create the
        // behaviours again nor repeat the lookup.
        behaviours.push_back(nullptr);
        continue;
      }
      behaviours.push_back(type->CreateObject().As<StateMachineBehaviour>());
    }
  }
  const Handle<Animator> alive = this;
  for (size_t i = 0; i < behaviours.size() && alive; ++i) {
    if (const Ref<StateMachineBehaviour> behaviour = behaviours[i]) {
      LogFailureOf([&] { behaviour->OnStateEnter(*this, 0); });
    }
  }
}

// The exit time and all conditions must hold; a transition with neither holds at once.
bool Animator::Holds(const AnimatorController::Transition& transition) const {
  if (transition.hasExitTime) {
    const float length = LengthOf(_current.state);
    // A state without a clip, or with an empty one, counts as played once, so exit times up to 1
    // pass and later ones never do.
    const float share = length > 0 ? _current.time / length : 1;
    // In a clip of 2 s, an exit time of 0.75 is reached at 1.5 s and stays reached once a full
    // round is played, while 2.5 waits until 5 s.
    const bool isPast = transition.exitTime >= 1 ? share >= transition.exitTime
                                                 : share >= 1 || share - std::floor(share) >= transition.exitTime;
    if (!isPast) return false;
  }
  for (const AnimatorController::Condition& condition : transition.conditions) {
    const float value = _values[static_cast<size_t>(condition.parameter)];
    const float threshold = condition.threshold;
    bool holds = false;
    switch (condition.mode) {
      case Mode::If:
        holds = value > 0.5F;
        break;
      case Mode::IfNot:
        holds = value <= 0.5F;
        break;
      case Mode::Greater:
        holds = value > threshold;
        break;
      case Mode::Less:
        holds = value < threshold;
        break;
      case Mode::Equals:
        holds = value == threshold;
        break;
      case Mode::NotEqual:
        holds = value != threshold;
        break;
    }
    if (!holds) return false;
  }
  return true;
}

const AnimatorController::Transition* Animator::FindTransition() const {
  using Transition = AnimatorController::Transition;
  // Transitions from any state are tried before those of the current state; within each pass the
  // controller's order decides. An any-state transition back to the current state counts only with
  // `canTransitionToSelf`, or it could restart that state each frame.
  for (const bool isAny : {true, false}) {
    for (const Transition& transition : _controller->transitions) {
      if ((transition.from == Transition::kAnyState) != isAny) continue;
      if (!isAny && transition.from != _current.state) continue;
      if (isAny && transition.to == _current.state && !transition.canTransitionToSelf) continue;
      if (Holds(transition)) return &transition;
    }
  }
  return nullptr;
}

void Animator::Advance(float seconds) {
  if (!_controller || _controller->states.empty() || _current.state < 0) return;
  // Made on the first step and kept across controllers, as it belongs to the object rather than to
  // the clips.
  if (!_mixer) _mixer = std::make_unique<PoseMixer>(sceneObject());
  if (_enterPending) Enter(_current.state, 0, 0);
  const float step = seconds * speed;

  // Copied before the time moves, as `FireEvents` needs both ends of the step.
  const Playing before = _current;
  _current.time += step * SpeedOf(_current.state);
  if (_next.state >= 0) {
    _next.time += step * SpeedOf(_next.state);
    // The fade goes forward even when a negative speed plays the clips backwards.
    _fadeTime += std::abs(step);
    if (_fadeTime >= _fadeLength) {
      // The state that faded in keeps the time it has played. As `_next` is now empty, a
      // transition out of it can be taken in this same step.
      _current = std::exchange(_next, {});
      _fadeTime = _fadeLength = 0;
    }
  }
  // Transitions wait while a fade runs; only `Play` and `CrossFade` can replace it.
  if (_next.state < 0) {
    if (const AnimatorController::Transition* transition = FindTransition()) {
      // Only the triggers of the transition taken are used up; others stay set. This comes before
      // `Enter`, so a trigger that a behaviour sets on entry is kept.
      for (const AnimatorController::Condition& condition : transition->conditions) {
        const auto& parameter = _controller->parameters[static_cast<size_t>(condition.parameter)];
        if (parameter.type == Kind::Trigger) _values[static_cast<size_t>(condition.parameter)] = 0;
      }
      if (transition->duration > 0) {
        _next = {transition->to, 0};
        _fadeTime = 0;
        _fadeLength = transition->duration;
      }
      Enter(transition->to, transition->duration, 0);
      // A behaviour called by `Enter` may have removed the controller, which the code below reads.
      if (!_controller) return;
    }
  }

  // A fade of 0.5 s that has run 0.1 s gives 0.2, so the states weigh 0.8 and 0.2. In the step
  // that starts a fade this is 0, and only the old state poses.
  const float share = _next.state >= 0 && _fadeLength > 0 ? Clamp01(_fadeTime / _fadeLength) : 0;
  const auto wrapOf = [](const AnimationClip& clip) {
    // Clips that do not name a wrap mode loop here; `Blend` and `FireEvents` must follow the same
    // rule, or pose and events would part.
    return clip.wrapMode == WrapMode::Default ? WrapMode::Loop : clip.wrapMode;
  };
  if (share == 0) {
    if (const Ref<AnimationClip>& clip = _controller->states[static_cast<size_t>(_current.state)].clip) {
      _mixer->Pose(_mixer->Bind(clip), WrapTime(wrapOf(*clip), _current.time, clip->length()));
    }
  } else {
    Blend(share);
  }
  FireEvents(before);
}

// The weights add up to 1, but a state without a clip adds no layer, so the mixer then gets less
// than that.
void Animator::Blend(float share) {
  _mixer->Begin();
  for (const auto& [playing, weight] : {std::pair{_current, 1 - share}, std::pair{_next, share}}) {
    if (playing.state < 0 || weight <= 0) continue;
    const Ref<AnimationClip>& clip = _controller->states[static_cast<size_t>(playing.state)].clip;
    if (!clip) continue;
    const WrapMode mode = clip->wrapMode == WrapMode::Default ? WrapMode::Loop : clip->wrapMode;
    _mixer->Add(_mixer->Bind(clip), WrapTime(mode, playing.time, clip->length()), weight);
  }
  _mixer->Apply();
}

void Animator::FireEvents(const Playing& before) {
  // Events of the state that played on; a new state fires its own from its next frame.
  if (before.state == _current.state && _current.time != before.time) {
    const Ref<AnimationClip>& clip = _controller->states[static_cast<size_t>(_current.state)].clip;
    if (clip) {
      const WrapMode mode = clip->wrapMode == WrapMode::Default ? WrapMode::Loop : clip->wrapMode;
      // The times go in unfolded, so a step across the end of a loop still shows as one stretch:
      // 1.9 to 2.1 in a clip of 2 s. The state fading in fires nothing until it becomes current.
      FireClipEvents(sceneObject(), *clip, mode, before.time, _current.time);
    }
  }
}

// During a fade this names the state being entered, while `normalizedTime` still tells of the one
// being left.
std::string Animator::currentStateName() const {
  const int state = _next.state >= 0 ? _next.state : _current.state;
  return _controller && state >= 0 ? _controller->states[static_cast<size_t>(state)].name : std::string();
}

std::string Animator::currentClipName() const {
  const int state = _next.state >= 0 ? _next.state : _current.state;
  if (!_controller || state < 0) return {};
  const Ref<AnimationClip>& clip = _controller->states[static_cast<size_t>(state)].clip;
  return clip ? clip->name : std::string();
}

// Not folded: 2.5 means halfway through the third round.
float Animator::normalizedTime() const {
  if (!_controller || _current.state < 0) return 0;
  const float length = LengthOf(_current.state);
  return length > 0 ? _current.time / length : 0;
}

bool Animator::isInTransition() const { return _next.state >= 0; }

void Animator::OnCreate() {
  // A controller that has already started keeps its state and parameter values.
  if (_controller && _current.state < 0) SetController(_controller);
}

void Animator::OnEnable() {
  AnimationStep::Add(
      *this,
      [](Component& player) {
        auto& animator = static_cast<Animator&>(player);
        // Read on each step, so a change of `updateMode` takes effect without enabling the player
        // again.
        const bool isUnscaled = animator.updateMode == AnimatorUpdateMode::UnscaledTime;
        animator.Advance(isUnscaled ? Clock::unscaledDeltaTime() : Clock::deltaTime());
      },
      _place);
}

// State, times and parameters stay, so enabling it again goes on from where it stood.
void Animator::OnDisable() { AnimationStep::Remove(_place); }

void Animator::OnDestroy() {
  AnimationStep::Remove(_place);
  _behaviours.clear();
  _mixer.reset();
}

}  // namespace motte::inline host
