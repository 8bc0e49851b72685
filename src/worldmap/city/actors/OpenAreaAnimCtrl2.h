#pragma once

#include "host/anim/StateMachineBehaviour.h"

namespace motte {

/// Freezes the animation on the state that it is entered on, by stopping the animator's clock.
class OpenAreaAnimCtrl2 : public StateMachineBehaviour {
 public:
  void OnStateEnter(Animator& animator, int layer) override;
};

}  // namespace motte
