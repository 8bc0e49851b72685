#include "siege/troops/SiegeLocateTroop.h"

namespace motte {

void SiegeLocateTroop::CustomUpdate() { StepTroop(); }

void SiegeLocateTroop::BattleStep() {
  if (Distance(_myPos, locate) > endDistanceCheck * _moveSpeedPercent) {
    MoveTo(locate);
    return;
  }
  // Held from here on, targets or none.
  _isOrderAttack = true;
  RemoveLostTargets();
  if (_attackTargets.empty()) AskForTargets();
}

}  // namespace motte
