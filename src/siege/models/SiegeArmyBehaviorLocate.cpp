/*
 * Decides under the battle lock whether the soldier keeps its target and may strike it.
 */
#include "siege/models/SiegeArmyBehaviorLocate.h"

#include "siege/battle/BattleLock.h"
#include "siege/battle/SiegeBattleData.h"
#include "siege/troops/SiegeTroopBase.h"

namespace motte {

void SiegeArmyBehaviorLocate::ThreadUpdateAttackState(float /*time*/) {
  const BattleLock lock;
  if (!lock || !SiegeBattleData::isBattling || !_attackTargetArmy) return;
  const SiegeArmyBehaviorBase& target = *_attackTargetArmy;
  if (!_myTroop || !_myTroop->isOrderAttack() || !target.myTroop() || target.isDead()) {
    _attackTargetArmy = {};
    return;
  }
  // A zero _moveTargetPos stands for no destination, so a soldier still on its way keeps its
  // target but is not made ready.
  if (_attackCDCount > attackCD && _moveTargetPos == Vector3{}) _isAttack = true;
}

}  // namespace motte
