/*
 * Plays named clips on a scene object, blending them by weight. Play, CrossFade and Stop only
 * change the states and the list of fades; Advance, called by the animation step while the
 * component is enabled, turns these into a pose. Each advance moves the fades, then the clip
 * times, then writes the pose, and fires clip events last, because their handlers may change the
 * clips or destroy the object. State times are kept unwrapped and are wrapped only when a pose is
 * taken.
 */
#include "host/anim/Animation.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "host/anim/AnimationStep.h"
#include "host/anim/PoseMixer.h"
#include "host/core/Error.h"
#include "host/scene/Clock.h"
#include "host/scene/SceneObject.h"

namespace motte::inline host {

// Not limited to 1: a looping clip of 2 seconds at time 3 gives 1.5. A clip without length gives 0
// instead of dividing by zero.
float AnimationState::normalizedTime() const {
  const float seconds = length();
  return seconds > 0 ? time / seconds : 0;
}

Animation::Animation() = default;
Animation::~Animation() = default;

std::vector<Ref<AnimationClip>> Animation::clips() const {
  std::vector<Ref<AnimationClip>> clips;
  for (const Ref<AnimationState>& state : _states) clips.push_back(state->clip);
  return clips;
}

void Animation::SetClips(const std::vector<Ref<AnimationClip>>& clips) {
  Stop();
  _states.clear();
  _fades.clear();
  for (const Ref<AnimationClip>& each : clips) {
    if (each) AddClip(each, each->name);
  }
}

std::vector<std::string> Animation::clipNames() const {
  std::vector<std::string> names;
  for (const Ref<AnimationState>& state : _states) names.push_back(state->name);
  return names;
}

void Animation::AddClip(Ref<AnimationClip> clip, std::string name) {
  if (!clip) throw Error("There is no clip to add");
  // Names are unique: a clip added under a name in use replaces the old state, along with its
  // time, weight and fade.
  RemoveClip(name);
  _states.push_back(New<AnimationState>(std::move(name), std::move(clip)));
}

void Animation::RemoveClip(std::string_view name) {
  std::erase_if(_fades, [&](const Fade& fade) { return fade.state->name == name; });
  std::erase_if(_states, [&](const Ref<AnimationState>& state) { return state->name == name; });
}

Ref<AnimationState> Animation::Find(std::string_view name) const {
  for (const Ref<AnimationState>& state : _states) {
    if (state->name == name) return state;
  }
  return nullptr;
}

Ref<AnimationClip> Animation::GetClip(std::string_view name) const {
  const Ref<AnimationState> state = Find(name);
  return state ? state->clip : nullptr;
}

Ref<AnimationState> Animation::GetState(std::string_view name) const { return Find(name); }

// The first mode that is not Default wins, asked of the state, then its clip, then this component;
// if all three leave it open, the clip plays once.
WrapMode Animation::WrapOf(const AnimationState& state) const {
  for (WrapMode mode : {state.wrapMode, state.clip->wrapMode, wrapMode}) {
    if (mode != WrapMode::Default) return mode;
  }
  return WrapMode::Once;
}

bool Animation::Play() {
  if (!clip) return false;
  if (!Find(clip->name)) AddClip(clip, clip->name);
  return Play(clip->name);
}

bool Animation::Play(std::string_view name) {
  const Ref<AnimationState> chosen = Find(name);
  if (!chosen) return false;
  // The other clips are rewound, but the chosen one keeps its time, so playing a clip that is
  // halfway through continues it.
  for (const Ref<AnimationState>& state : _states) {
    if (state == chosen) continue;
    state->enabled = false;
    state->weight = 0;
    state->time = 0;
  }
  _fades.clear();
  const WrapMode mode = WrapOf(*chosen);
  // A clip that played once to its end starts again.
  if (mode == WrapMode::Once && chosen->time >= chosen->length()) chosen->time = 0;
  chosen->enabled = true;
  chosen->weight = 1;
  return true;
}

bool Animation::CrossFade(std::string_view name, float seconds) {
  if (seconds <= 0) return Play(name);
  const Ref<AnimationState> chosen = Find(name);
  if (!chosen) return false;
  _fades.clear();
  for (const Ref<AnimationState>& state : _states) {
    if (state == chosen || !state->enabled) continue;
    // The rate is weight per second, so that each clip arrives after the given time whatever its
    // weight: from 0.6 over 0.3 seconds it falls by 2 a second.
    _fades.push_back({state, 0, state->weight / seconds});
  }
  // A clip that is already playing, perhaps still fading out, rises from its present weight and
  // keeps its time, so the pose does not jump.
  if (!chosen->enabled) {
    chosen->enabled = true;
    chosen->weight = 0;
    if (WrapOf(*chosen) == WrapMode::Once && chosen->time >= chosen->length()) chosen->time = 0;
  }
  _fades.push_back({chosen, 1, (1 - chosen->weight) / seconds});
  return true;
}

void Animation::Stop() {
  for (const Ref<AnimationState>& state : _states) {
    state->enabled = false;
    state->weight = 0;
    state->time = 0;
  }
  _fades.clear();
}

void Animation::Stop(std::string_view name) {
  if (const Ref<AnimationState> state = Find(name)) {
    state->enabled = false;
    state->weight = 0;
    state->time = 0;
    std::erase_if(_fades, [&](const Fade& fade) { return fade.state == state; });
  }
}

void Animation::Rewind(std::string_view name) {
  if (const Ref<AnimationState> state = Find(name)) state->time = 0;
}

bool Animation::isPlaying() const {
  return std::ranges::any_of(_states, [](const Ref<AnimationState>& state) { return state->enabled; });
}

bool Animation::IsPlaying(std::string_view name) const {
  const Ref<AnimationState> state = Find(name);
  return state && state->enabled;
}

// Poses the object at the given time without touching the state's own time, weight or enabled
// flag.
bool Animation::Sample(std::string_view name, float seconds) {
  const Ref<AnimationState> state = Find(name);
  if (!state) return false;
  if (!_mixer) _mixer = std::make_unique<PoseMixer>(sceneObject());
  _mixer->Pose(_mixer->Bind(state->clip), WrapTime(WrapOf(*state), seconds, state->length()));
  return true;
}

void Animation::Advance(float seconds) {
  if (!_mixer) _mixer = std::make_unique<PoseMixer>(sceneObject());
  for (Fade& fade : _fades) {
    const float step = fade.rate * seconds;
    AnimationState& state = *fade.state;
    // The clamp makes the weight land exactly on its target, which the equality test that drops
    // finished fades relies on. With weight 0.9, rate 2 and 0.1 seconds, 1.1 becomes 1.
    state.weight = state.weight < fade.target ? std::min(state.weight + step, fade.target)
                                              : std::max(state.weight - step, fade.target);
    if (state.weight <= 0 && fade.target <= 0) {
      state.enabled = false;
      state.time = 0;
    }
  }
  std::erase_if(_fades, [](const Fade& fade) { return fade.state->weight == fade.target; });

  // The pose first, so that an event sees the objects where the clip has put them.
  _mixer->Begin();
  int posing = 0;
  const AnimationState* alone = nullptr;
  _timesBefore.resize(_states.size());
  for (size_t i = 0; i < _states.size(); ++i) {
    AnimationState* state = _states[i].get();
    // Kept so that the events between the old and the new time can be fired once the pose is
    // written.
    _timesBefore[i] = state->time;
    if (!state->enabled || !state->clip) continue;
    // Time moves on even at weight 0; such a clip adds nothing to the pose, yet its events still
    // fire.
    state->time += seconds * state->speed;
    if (state->weight > 0) {
      ++posing;
      alone = state;
    }
  }
  // One clip at full weight needs no blending.
  if (posing == 1 && alone->weight >= 1) {
    _mixer->Pose(_mixer->Bind(alone->clip), WrapTime(WrapOf(*alone), alone->time, alone->length()));
  } else if (posing > 0) {
    for (const Ref<AnimationState>& state : _states) {
      if (!state->enabled || !state->clip || state->weight <= 0) continue;
      _mixer->Add(_mixer->Bind(state->clip), WrapTime(WrapOf(*state), state->time, state->length()), state->weight);
    }
    _mixer->Apply();
  }

  // An event may destroy the object, or change the clips.
  const Handle<Animation> alive = this;
  // The sizes are read anew on each pass, since a handler may have shortened the list of states.
  for (size_t i = 0; i < _states.size() && i < _timesBefore.size() && alive; ++i) {
    AnimationState* state = _states[i].get();
    if (!state->enabled || !state->clip) continue;
    // Keeps the state alive if a handler removes its clip while it is still in use below.
    const Ref<AnimationState> held = _states[i];
    const WrapMode mode = WrapOf(*state);
    const float step = seconds * state->speed;
    if (step != 0 && !state->clip->events().empty()) {
      FireClipEvents(sceneObject(), *state->clip, mode, _timesBefore[i], state->time);
      if (!alive) return;
    }
    // Played backwards, other modes halt at 0, while looping and ping-pong times may run below it.
    if (state->time < 0 && mode != WrapMode::Loop && mode != WrapMode::PingPong) state->time = 0;
    // A clip that plays once stops at its end, and leaves its last pose.
    if (mode == WrapMode::Once && (state->time >= state->length() || state->time <= 0) && step != 0) {
      state->enabled = false;
      state->weight = 0;
      state->time = 0;
    }
  }
}

void Animation::OnCreate() {
  if (clip && !Find(clip->name)) AddClip(clip, clip->name);
  if (playAutomatically && clip) Play();
}

void Animation::OnEnable() {
  // The scaled frame time drives the clips. The place filled in here is what OnDisable and
  // OnDestroy hand back to leave the step.
  AnimationStep::Add(
      *this, [](Component& player) { static_cast<Animation&>(player).Advance(Clock::deltaTime()); }, _place);
}

void Animation::OnDisable() { AnimationStep::Remove(_place); }

void Animation::OnDestroy() {
  AnimationStep::Remove(_place);
  _mixer.reset();
}

}  // namespace motte::inline host
