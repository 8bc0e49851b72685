#pragma once

#include "host/core/Object.h"

namespace motte::inline host {

class Animator;

/// Base of what a state of an `AnimatorController` names in its "behaviours": each animator makes its own, and calls it
/// when the state is entered. Describe a derived class so that the controller can name it.
class StateMachineBehaviour : public Object {
 public:
  /// `layer` is always 0.
  virtual void OnStateEnter(Animator& animator, int layer) = 0;
};

}  // namespace motte::inline host
