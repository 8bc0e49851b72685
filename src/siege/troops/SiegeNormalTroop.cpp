/*
 * Steps a squad against the first target in its list. The gap between their edges decides whether
 * it stops, attacks or walks closer. In a lane that gap is measured along z alone, otherwise
 * across the ground.
 */
#include "siege/troops/SiegeNormalTroop.h"

#include <cmath>

#include "siege/battle/SiegeBattleData.h"

namespace motte {

void SiegeNormalTroop::CustomUpdate() { StepTroop(); }

void SiegeNormalTroop::BattleStep() {
  RemoveLostTargets();
  if (_attackTargets.empty()) {
    AskForTargets();
    return;
  }
  const Handle<SiegeTroopBase> target = _attackTargets.front();
  const bool inLane = !isBackMove || !isCanMove;
  _distanceVec1 = {target->myPos().x, 0, target->myPos().z};
  _distanceVec2 = {_myPos.x, 0, _myPos.z};
  const float reach = inLane ? std::abs(_myPos.z - target->myPos().z) : Distance(_distanceVec1, _distanceVec2);
  const float gap = std::max(0.0F, reach - armySize - target->armySize);
  const float unit = SiegeBattleData::gridSizeY;
  if (gap < minAttackDistance * unit) {
    // Too close: in a lane the target is passed by; otherwise the soldiers back off on their own.
    if (inLane) {
      // The next target in the list gets its turn in the following step.
      _attackTargets.erase(_attackTargets.begin());
    } else {
      _isOrderAttack = true;
    }
    StopMove(true);
  } else if (gap < maxAttackDistance * unit) {
    // Limits of 1 and 3 units attack from exactly 1 up to just under 3.
    _isOrderAttack = true;
    StopMove(true);
  } else {
    MoveTo(target->myPos());
  }
}

}  // namespace motte
