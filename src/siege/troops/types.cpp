/*
 * Binds the squad classes' members to the names by which the scripts reach them. The base is
 * described first, and the three kinds name it as their parent and add just their own members. A
 * member is exposed as a plain field, through its own accessor, or through a locked accessor,
 * depending on what a write has to do besides storing the value. The strings are what scripts look
 * up, so renaming a C++ member must leave them as they are.
 */
#include "host/core/Describe.h"
#include "siege/army/SiegeArmyBehaviorBase.h"
#include "siege/battle/LockedMember.h"
#include "siege/troops/SiegeBossTroop.h"
#include "siege/troops/SiegeLocateTroop.h"
#include "siege/troops/SiegeNormalTroop.h"

namespace motte {

// A friend of `SiegeTroopBase`, which lets it name the protected `_isOrderAttack`.
void DescribeSiegeTroops(Types& types) {
  using Troop = SiegeTroopBase;
  // `Defaults(true)` belongs to `StopMove` just before it and repeats the C++ default of
  // `isUpdateArmy`, which a member pointer does not carry; change both together. `maxMoveSpeed`,
  // `isIgnoreTimeScale` and `moveSpeedPercent` go through their setters because a bare write would
  // leave the soldiers at the old value. `isOrderAttack` uses the locked pair since its own setter
  // takes no lock. `attackTargets`, `isAttack`, `isDead`, `armyList` and `myPos` have a getter
  // alone, yet the list behind `armyList` is shared, and scripts add soldiers through it.
  types.Class<Troop, ThreadMonoBehavior>("SiegeTroopBase")
      .Method("ReplaceAndAddAttackTarget", &Troop::ReplaceAndAddAttackTarget)
      .Method("AddAttackTarget", &Troop::AddAttackTarget)
      .Method("SetAttackTargets", &Troop::SetAttackTargets)
      .Method("Init", &Troop::Init)
      .Method("MoveTo", &Troop::MoveTo)
      .Method("MoveToAndAllEndCallBack", &Troop::MoveToAndAllEndCallBack)
      .Method("UpdateArmyMotion", &Troop::UpdateArmyMotion)
      .Method("RandomMoveTo", &Troop::RandomMoveTo)
      .Method("DamageHandler", &Troop::DamageHandler)
      .Method("RangeDamageHandler", &Troop::RangeDamageHandler)
      .Method("IsArmyAttacking", &Troop::IsArmyAttacking)
      .Method("Dead", &Troop::Dead)
      .Method("AttackNow", &Troop::AttackNow)
      .Method("Celebrate", &Troop::Celebrate)
      .Method("CancleCelebrate", &Troop::CancleCelebrate)
      .Method("StopMove", &Troop::StopMove)
      .Defaults(true)
      .Method("CustomUpdate", &Troop::CustomUpdate)
      .Method("ConfigBesetAngle", &Troop::ConfigBesetAngle)
      .StaticField("onClientSimulateSearchTarget", &Troop::onClientSimulateSearchTarget)
      .Field("onMoveEndHandler", &Troop::onMoveEndHandler)
      .Field("onDamageHandler", &Troop::onDamageHandler)
      .Field("onInitHandler", &Troop::onInitHandler)
      .Field("onDestroyHandler", &Troop::onDestroyHandler)
      // What the soldiers' worker steps read is written under the battle lock.
      .Property("isBeset", &LockedGet<&Troop::isBeset>, &LockedSet<&Troop::isBeset>, kScriptStored)
      .Property("canBeset", &LockedGet<&Troop::canBeset>, &LockedSet<&Troop::canBeset>, kScriptStored)
      .Property("besetAngle", &LockedGet<&Troop::besetAngle>, &LockedSet<&Troop::besetAngle>, kScriptStored)
      .Property("armySize", &LockedGet<&Troop::armySize>, &LockedSet<&Troop::armySize>, kScriptStored)
      .Field("troopType", &Troop::troopType, kScriptStored)
      .Field("isCanAttack", &Troop::isCanAttack, kScriptStored)
      .Field("isDamaging", &Troop::isDamaging, kScriptStored)
      .Field("yOfferSet", &Troop::yOfferSet, kScriptStored)
      .Field("minAttackDistance", &Troop::minAttackDistance, kScriptStored)
      .Field("maxAttackDistance", &Troop::maxAttackDistance, kScriptStored)
      .Property("isBackMove", &LockedGet<&Troop::isBackMove>, &LockedSet<&Troop::isBackMove>, kScriptStored)
      .Property("isCanMove", &LockedGet<&Troop::isCanMove>, &LockedSet<&Troop::isCanMove>, kScriptStored)
      .Field("maxArmyNum", &Troop::maxArmyNum, kScriptStored)
      .Field("hp", &Troop::hp, kScriptStored)
      .Field("maxHp", &Troop::maxHp, kScriptStored)
      .Field("deadVoSpeed", &Troop::deadVoSpeed, kScriptStored)
      .Field("normalMoveSpeed", &Troop::normalMoveSpeed, kScriptStored)
      .Property("endDistanceCheck", &LockedGet<&Troop::endDistanceCheck>, &LockedSet<&Troop::endDistanceCheck>,
                kScriptStored)
      .Property("maxStupidTime", &LockedGet<&Troop::maxStupidTime>, &LockedSet<&Troop::maxStupidTime>, kScriptStored)
      .Field("parmSelf", &Troop::parmSelf)
      .Field("moveSpeedDampTime", &Troop::moveSpeedDampTime, kScriptStored)
      .Property("maxMoveSpeed", &Troop::maxMoveSpeed, &Troop::SetMaxMoveSpeed, kScriptStored)
      .Property("isIgnoreTimeScale", &Troop::isIgnoreTimeScale, &Troop::SetIsIgnoreTimeScale, kScriptStored)
      .Property("isOrderAttack", &LockedGet<&Troop::_isOrderAttack>, &LockedSet<&Troop::_isOrderAttack>)
      .Property("moveSpeedPercent", &Troop::moveSpeedPercent, &Troop::SetMoveSpeedPercent, kScriptStored)
      .Property("attackTargets", &Troop::attackTargets)
      .Property("isAttack", &Troop::isAttack)
      .Property("isDead", &Troop::isDead)
      .Property("armyList", &Troop::armyList)
      .Property("myPos", &Troop::myPos);

  // Adds no names: its two distance vectors are not described, and its steps run through the
  // base's virtual methods.
  types.Class<SiegeNormalTroop, Troop>("SiegeNormalTroop");
  // `locate` is marked `kStored`, unlike the base's members, which use `kScriptStored` where they
  // are marked.
  types.Class<SiegeLocateTroop, Troop>("SiegeLocateTroop")
      .Method("SetLocate", &SiegeLocateTroop::SetLocate)
      .Field("locate", &SiegeLocateTroop::locate, kStored);
  // `AddAttackTarget` appears again under the base's name, bound here through the boss class.
  // `curAttackListIndex` has no setter, so scripts can read it but not assign it.
  types.Class<SiegeBossTroop, Troop>("SiegeBossTroop")
      .Method("AddAttackTarget", &SiegeBossTroop::AddAttackTarget)
      .Field("getAttackIndex", &SiegeBossTroop::getAttackIndex)
      .Property("curAttackListIndex", &SiegeBossTroop::curAttackListIndex);
}

}  // namespace motte
