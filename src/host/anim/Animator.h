#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/anim/AnimatorController.h"
#include "host/scene/Component.h"

namespace motte::inline host {

class PoseMixer;
class StateMachineBehaviour;

enum class AnimatorUpdateMode { Normal = 0, UnscaledTime = 2 };

/// Walks the states of its `controller` by its parameters, plays their clips on its object and the objects below it,
/// and cross-fades between them. It is evaluated once a frame in the frame step of animation, after `OnFrame` and
/// before `OnLateFrame`. Clip events reach the components of its object, as with `Animation`. Only layer 0 exists.
class Animator final : public Component {
 public:
  Animator();
  ~Animator() override;

  const Ref<AnimatorController>& controller() const { return _controller; }
  /// Starts over in the default state, with the default values of the parameters.
  void SetController(Ref<AnimatorController> controller);

  /// Multiplies the clock.
  float speed = 1;
  AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

  // A parameter that the controller does not have, or one of another type, is logged once and changes nothing; reading
  // it gives 0.
  void SetFloat(std::string_view name, float value);
  void SetInteger(std::string_view name, int value);
  void SetBool(std::string_view name, bool value);
  /// Holds until a transition uses it up.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  float GetFloat(std::string_view name) const;
  int GetInteger(std::string_view name) const;
  bool GetBool(std::string_view name) const;

  /// Goes to that state at once, at that share of its clip (from its start when negative). An unknown state is logged.
  void Play(std::string_view state, int layer = -1, float normalizedTime = -1);
  /// Fades into that state over `seconds`.
  void CrossFade(std::string_view state, float seconds, int layer = -1);

  /// Of layer 0: the state that plays, or that a fade leads to; empty without a controller.
  std::string currentStateName() const;
  /// Of layer 0: the name of the clip of the state that plays; empty when it has none.
  std::string currentClipName() const;
  /// Of layer 0: the time of the state that plays, as a share of its clip.
  float normalizedTime() const;
  bool isInTransition() const;

  /// Moves on by `seconds` of its own clock (before `speed`), takes the transitions that hold, poses the objects and
  /// fires the events passed. The frame step calls it with the frame's time.
  void Advance(float seconds);

 private:
  struct Playing {
    int state = -1;
    /// Seconds into the state's clip.
    float time = 0;
  };

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  int ParameterOf(std::string_view name, AnimatorParameterType type) const;
  bool Holds(const AnimatorController::Transition& transition) const;
  const AnimatorController::Transition* FindTransition() const;
  void Enter(int state, float seconds, float normalizedTime);
  float SpeedOf(int state) const;
  /// Poses the objects between the two states, `share` of the way to the next.
  void Blend(float share);
  void FireEvents(const Playing& before);
  float LengthOf(int state) const;

  Ref<AnimatorController> _controller;
  std::vector<float> _values;
  /// One list a state.
  std::vector<std::vector<Ref<StateMachineBehaviour>>> _behaviours;
  Playing _current, _next;
  float _fadeTime = 0, _fadeLength = 0;
  bool _enterPending = false;
  std::unique_ptr<PoseMixer> _mixer;
  size_t _place = SIZE_MAX;
};

}  // namespace motte::inline host
