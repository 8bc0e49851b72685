#pragma once

#include <functional>
#include <string>
#include <vector>

#include "host/anim/AnimationClip.h"

namespace motte::inline host {

enum class AnimatorParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

/// The states and transitions that an `Animator` walks: one layer, read from a `.controller` file
/// (docs/game-folder.md).
class AnimatorController final : public Asset {
 public:
  struct Parameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    /// The start value: a float, an int, or 0 and 1 for a bool or a trigger.
    float defaultValue = 0;
  };

  struct Condition {
    enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual };
    /// An index into `parameters`.
    int parameter = 0;
    Mode mode = Mode::If;
    float threshold = 0;
  };

  struct State {
    std::string name;
    /// Null for a state that holds the pose.
    Ref<AnimationClip> clip;
    float speed = 1;
    /// An index into `parameters` of a float that multiplies `speed`; -1 for none.
    int speedParameter = -1;
    /// Classes derived from `StateMachineBehaviour`, made anew for each animator, that hear when the state is entered.
    std::vector<std::string> behaviours;
  };

  struct Transition {
    static constexpr int kAnyState = -1;

    /// An index into `states`, or `kAnyState`.
    int from = kAnyState;
    int to = 0;
    /// All must hold. Triggers among them are used up when the transition is taken.
    std::vector<Condition> conditions;
    /// When set, the transition waits for the source state to reach `exitTime` (a share of its clip, which may pass 1).
    bool hasExitTime = false;
    float exitTime = 1;
    /// Of the cross-fade, in seconds.
    float duration = 0.25F;
    /// Of an any-state transition: whether it may start again the state that plays.
    bool canTransitionToSelf = false;
  };

  /// Reads the `.controller` form. `resolve` turns a clip's path, "Models/Hero.gltf#run" or "Anims/Walk.anim", into
  /// the clip. Throws `Error` that says what is wrong.
  static Ref<AnimatorController> Parse(std::string_view json,
                                       const std::function<Value(std::string_view path)>& resolve);

  std::vector<Parameter> parameters;
  std::vector<State> states;
  /// The first that holds wins; those from any state are tried before those of the state that plays.
  std::vector<Transition> transitions;
  int defaultState = 0;

  /// -1 when there is none.
  int FindParameter(std::string_view name) const;
  int FindState(std::string_view name) const;
};

}  // namespace motte::inline host
