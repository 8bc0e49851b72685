#pragma once

#include "siege/troops/SiegeTroopBase.h"

namespace motte {

/// Closes in on its first target squad and orders its soldiers to fight once in range. In lane mode (no back-off, or
/// unable to move) it measures along z and drops a target that came too close.
class SiegeNormalTroop : public SiegeTroopBase {
 public:
  void CustomUpdate() override;

  /// The target's anchor and its own with y at 0.
  Vector3 _distanceVec1;
  Vector3 _distanceVec2;

 protected:
  void BattleStep() override;
};

}  // namespace motte
