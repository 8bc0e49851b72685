#pragma once

#include "siege/models/SiegeArmyBehavior.h"

namespace motte {

/// A soldier that attacks from where it stands: it never approaches, surrounds or backs off.
class SiegeArmyBehaviorLocate : public SiegeArmyBehavior {
 public:
  /// Drops a target that it may no longer fight; otherwise it is ready to attack once the cool-down is over and it is
  /// not walking.
  void ThreadUpdateAttackState(float time) override;
};

}  // namespace motte
