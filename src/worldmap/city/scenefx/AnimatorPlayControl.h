#pragma once

#include "host/scene/Component.h"

namespace motte::inline host {
class Animator;
}  // namespace motte::inline host

namespace motte {

/// Starts an animator's "isPlay" transition: when asked, when it first runs, or whenever it is enabled.
class AnimatorPlayControl : public Component {
 public:
  /// Fires the trigger "isPlay". Nothing without an animator.
  void Play();
  /// Fires "isPlay" and sets the integer "playType".
  void Play(int playType);

  Handle<Animator> animator;
  bool isStartPlay = false;
  bool isEnablePlay = false;

 protected:
  void OnEnable() override;
  void OnFirstFrame() override;
};

}  // namespace motte
