#pragma once

#include "host/core/Callback.h"
#include "host/scene/Component.h"

namespace motte {

/// Eases a panel's object to a local position in real time while the clip region stays where it is on the screen. It is
/// enabled for as long as it moves.
class UIPanelSpring : public Component {
 public:
  /// Replaces the motion under way on that object, with its `onFinished`.
  static UIPanelSpring& Begin(SceneObject& object, Vector3 target, float strength);

  Vector3 target;
  /// The distance left shrinks to 1/e in 1/`strength` seconds.
  float strength = 10;
  Action onFinished;

 private:
  void OnFrame() override;
};

}  // namespace motte
