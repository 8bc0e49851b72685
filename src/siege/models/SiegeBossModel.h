#pragma once

#include <algorithm>

#include "host/core/LogOnce.h"
#include "host/scene/Transform.h"
#include "siege/battle/BattleLock.h"
#include "siege/battle/SiegeBattleData.h"
#include "siege/troops/SiegeTroopBase.h"

namespace motte {

/// How a boss fights, whatever plays it: projectiles aim at one of its hit points, it flashes only when it may, a
/// knock-back is the scripts' alone, it fights its squad's first target squad instead of a soldier, walks along z
/// towards it, and never turns to attack.
template <class Model>
class SiegeBossModel : public Model {
 public:
  std::vector<Handle<Transform>> hitPos() const override { return hitPositions; }
  float hitPosOffset() const override { return hitPositionOffset; }

  void GetHitEffect() override {
    if (canGetHit) Model::GetHitEffect();
  }

  /// Only the scripts' `onImpact`: no turn, no tween, no pause.
  void Impact(float distance, Vector3 /*impactCenter*/, bool /*isDefaultImpact*/) override {
    if (!this->_isDead) this->onImpact(this->parmSelf, Handle<SiegeArmyBehaviorBase>(this), distance);
  }

  /// No target search: attacks when the worker found it ready.
  void UpdateAttackState() override {
    const BattleLock lock;
    if (!SiegeBattleData::isBattling || !isOrderedToFight() || !this->_isAttack) return;
    this->_isAttack = false;
    this->Attack(false);
  }

  void ThreadUpdateAttackState(float /*time*/) override {
    const BattleLock lock;
    if (!lock || !SiegeBattleData::isBattling || !isOrderedToFight()) return;
    const SiegeTroopBase& troop = *this->_myTroop;
    if (troop.isCanMove) {
      if (troop.attackTargets().empty()) {
        // The boss waits, and the scripts hear of it once.
        LogOnce(Log::Level::Warning, "SiegeBossTargets", "Boss 部队没有攻击目标");
        return;
      }
      const Handle<SiegeTroopBase>& target = troop.attackTargets().front();
      if (!target) return;
      const float gap = std::max(0.0F, Distance(target->myPos(), this->_myPos) - troop.armySize - target->armySize);
      if (gap > this->maxAttackDistance * SiegeBattleData::gridSizeY) {
        this->MoveTo({this->_myPos.x, target->myPos().y, target->myPos().z});
        return;
      }
    }
    this->StopMove();
    if (this->_attackCDCount > this->attackCD) this->_isAttack = true;
  }

  /// A boss never turns to attack.
  void UpdateThreadAttackRotation(float /*time*/) override {}

  /// Flashes when hit.
  bool canGetHit = false;
  /// Where projectiles aim; set on the template.
  std::vector<Handle<Transform>> hitPositions;
  /// The largest random offset of a projectile from a hit point, along each axis.
  float hitPositionOffset = 2.1F;

 private:
  bool isOrderedToFight() const { return this->_myTroop && this->_myTroop->isOrderAttack(); }
};

}  // namespace motte
