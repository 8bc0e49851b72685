#pragma once

#include "host/scene/Component.h"

namespace motte::inline host {
class Animator;
}  // namespace motte::inline host

namespace motte {

/// Hands an animated number to a figure's animator: every frame the integer parameter "actType" takes `actType`, cut
/// to a whole number from 1 to 2.
class XiaoRenActionControll : public Component {
 public:
  /// Without one, the first animator under the object, found when the component is made.
  Handle<Animator> animator;
  /// Driven by the object's own animation.
  float actType = 1;

 private:
  void OnCreate() override;
  void OnFrame() override;
};

}  // namespace motte
