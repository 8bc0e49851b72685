#pragma once

#include "host/scene/Component.h"

namespace motte {

/// Receives the animation events of an animated object's clips, by the names of its methods, and passes them on.
class FpsCommonAnimatorCall : public Component {
 public:
  /// Does nothing.
  void FireStart() const {}
  // Each runs its callback when one is set.
  void FireFinished() const { FireFinishedAction(); }
  void ReloadFinished() const { ReloadFinishedAction(); }
  void AimInFinished() const { AimInFinishedAction(); }

  /// Run by the methods of their names.
  Action FireStartAction, FireFinishedAction, ReloadFinishedAction, AimInFinishedAction;
};

}  // namespace motte
