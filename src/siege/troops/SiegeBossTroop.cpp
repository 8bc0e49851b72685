/*
 * Runs a boss's fight one stage at a time. Targets with a stage key wait in a map, and each battle
 * step works on the current list, loading the next stage or asking for targets when it is empty.
 * Adding and destroying take the `BattleLock`, since both touch the waiting map.
 */
#include "siege/troops/SiegeBossTroop.h"

#include "siege/battle/BattleLock.h"
#include "siege/battle/SiegeBattleData.h"

namespace motte {

void SiegeBossTroop::CustomUpdate() { StepTroop(); }

void SiegeBossTroop::AddAttackTarget(int myUnitId, Handle<SiegeTroopBase> target) {
  const BattleLock lock;
  const int stage = getAttackIndex ? getAttackIndex(target) : 0;
  // Any other key waits, negative ones too: -1 comes before 1.
  if (stage == 0) {
    SiegeTroopBase::AddAttackTarget(myUnitId, target);
    return;
  }
  Troops& waiting = _readyTargetMap[stage];
  if (std::ranges::find(waiting, target) == waiting.end()) waiting.push_back(target);
}

void SiegeBossTroop::OnDestroy() {
  const BattleLock lock;
  SiegeTroopBase::OnDestroy();
  _readyTargetMap.clear();
  getAttackIndex = nullptr;
}

void SiegeBossTroop::BattleStep() {
  RemoveLostTargets();
  if (_attackTargets.empty()) {
    if (_readyTargetMap.empty()) {
      AskForTargets();
      return;
    }
    // The next stage: the smallest key waiting.
    auto next = _readyTargetMap.begin();
    _curAttackListIndex = next->first;
    // The list has to be moved out before `erase` destroys its entry.
    SetAttackTargets(0, std::move(next->second));
    _readyTargetMap.erase(next);
    return;
  }
  const Handle<SiegeTroopBase> target = _attackTargets.front();
  _distanceVec1 = {target->myPos().x, 0, target->myPos().z};
  _distanceVec2 = {_myPos.x, 0, _myPos.z};
  // Measured between edges: centres 10 apart with sizes 2 and 3 leave 5, and overlapping squads 0.
  const float gap = std::max(0.0F, Distance(_distanceVec1, _distanceVec2) - armySize - target->armySize);
  if (gap < SiegeBattleData::gridSizeY * maxAttackDistance) {
    _isOrderAttack = true;
    StopMove(true);
    return;
  }
  // A boss only ever walks along z.
  _moveTargetVector = {_myPos.x, _myPos.y, target->myPos().z};
  MoveTo(_moveTargetVector);
}

}  // namespace motte
