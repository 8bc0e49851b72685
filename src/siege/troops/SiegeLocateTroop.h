#pragma once

#include "siege/troops/SiegeTroopBase.h"

namespace motte {

/// Walks to a fixed point first, and fights from there.
class SiegeLocateTroop : public SiegeTroopBase {
 public:
  void CustomUpdate() override;
  void SetLocate(Vector3 NEW) { locate = NEW; }

  Vector3 _distanceVec1;
  Vector3 _distanceVec2;
  /// The point the squad holds.
  Vector3 locate;

 protected:
  void BattleStep() override;
};

}  // namespace motte
