#pragma once

#include "host/scene/Component.h"

namespace motte {

/// Trails its object after `followTarget`: each frame it closes the share game-frame-time × `followSmooth` of the gap.
class FollowTarget : public Component {
 public:
  Handle<Transform> followTarget;
  /// Shares of the gap a second.
  float followSmooth = 1;

 private:
  void OnFrame() override;
};

}  // namespace motte
