/*
 * Runs a squad as one anchor with one pool of hit points and hands its orders on to its soldiers.
 * Orders set the anchor's state first and then loop over a copy of the soldier list, while
 * `StepTroop` walks the anchor each frame before the kind takes its battle decision. Hits lower
 * `hp` and thin out the list until `Dead` empties it and destroys the object. Handlers and
 * soldiers are called with the battle lock held, and locked methods call one another, so the lock
 * has to allow nesting on one thread.
 */
#include "siege/troops/SiegeTroopBase.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "host/core/Log.h"
#include "host/core/Random.h"
#include "host/scene/Clock.h"
#include "host/scene/SceneObject.h"
#include "host/scene/Transform.h"
#include "siege/army/SiegeArmyBehaviorBase.h"
#include "siege/battle/BattleLock.h"
#include "siege/battle/SiegeBattleData.h"
#include "siege/troops/SiegeAllArrived.h"

namespace motte {
namespace {

// Also passed as the impact centre, with zero force, to soldiers that a range hit does not knock
// back.
constexpr Vector3 kNoDestination{};

bool IsLost(const Handle<SiegeTroopBase>& troop) { return !troop || troop->isDead(); }

}  // namespace

SiegeTroopBase::SiegeTroopBase() = default;

// As for soldiers: waits out any worker step that reads this squad.
SiegeTroopBase::~SiegeTroopBase() { const BattleLock lock; }

void SiegeTroopBase::OnCreate() {
  const BattleLock lock;
  _myPos = transform().position();
}

// The destroy handler runs while the lists and `parmSelf` are still filled, so the scripts can
// look at the squad one last time. `parmSelf` goes last because it is that handler's argument.
void SiegeTroopBase::OnDestroy() {
  const BattleLock lock;
  ThreadMonoBehavior::OnDestroy();
  onDestroyHandler(parmSelf);
  // From here on `StepTroop` and `Dead` return at once.
  _isDead = true;
  DetachWalkEnd();
  onDamageHandler = nullptr;
  onInitHandler = nullptr;
  onDestroyHandler = nullptr;
  onMoveEndHandler = nullptr;
  _attackTargets.clear();
  _armyList->items.clear();
  parmSelf = Value();
}

std::vector<Handle<SiegeArmyBehaviorBase>> SiegeTroopBase::armies() const { return _armyList->items; }

// With a speed of 20 and a `normalMoveSpeed` of 8 the run plays at 2.5 times its natural rate. A
// quotient that is infinite or not a number falls back to 1.
void SiegeTroopBase::SetMaxMoveSpeed(float speed) {
  const BattleLock lock;
  _maxMoveSpeed = speed;
  // Without a natural run speed the run plays at its own rate.
  const float factor = normalMoveSpeed != 0 ? speed / normalMoveSpeed : 1;
  for (const auto& army : armies()) {
    if (army) army->SetMaxMoveMovieSpeed(std::isfinite(factor) ? factor : 1);
  }
}

void SiegeTroopBase::SetIsIgnoreTimeScale(bool isIgnoreTimeScale) {
  const BattleLock lock;
  _isIgnoreTimeScale = isIgnoreTimeScale;
  for (const auto& army : armies()) {
    if (army) army->SetIsIgnoreTimeScale(isIgnoreTimeScale);
  }
}

void SiegeTroopBase::SetMoveSpeedPercent(float percent) {
  const BattleLock lock;
  _moveSpeedPercent = percent;
  for (const auto& army : armies()) {
    if (army) army->SetMoviePlaySpeed(percent);
  }
}

// `hp` and `maxHp` start equal, so the soldier-count curve begins at a share of 1. The handler
// comes last and thus sees the squad placed, on its side and with its hit points.
void SiegeTroopBase::Init(Vector3 curPos, bool isAttack, float hpNum) {
  const BattleLock lock;
  _myPos = curPos;
  transform().SetPosition(curPos);
  _isAttack = isAttack;
  hp = hpNum;
  maxHp = hpNum;
  onInitHandler(parmSelf, curPos, isAttack);
}

void SiegeTroopBase::SendArmies(Vector3 destination) {
  for (const auto& army : armies()) {
    if (army) army->MoveTo(destination + army->troopOffsetPos());
  }
}

// The field is emptied before `Detach` runs, and the local reference keeps the object alive
// through that call.
void SiegeTroopBase::DetachWalkEnd() {
  if (const Ref<SiegeAllArrived> walkEnd = std::exchange(_walkEnd, nullptr)) walkEnd->Detach();
}

void SiegeTroopBase::MoveTo(Vector3 targetPosVec3) {
  const BattleLock lock;
  if (!isCanMove) return;
  _isOrderAttack = false;
  _isRandomMove = false;
  // Repeating the current destination keeps the pending callback; another destination drops it.
  // Once the anchor has arrived its destination is cleared, so the same order then counts as a new
  // walk.
  if (targetPosVec3 != _moveTargetPos) DetachWalkEnd();
  _moveTargetPos = targetPosVec3;
  SendArmies(targetPosVec3);
}

// A squad that may not move keeps its current orders and counts its soldiers as arrived, so the
// caller is not left waiting for a walk that does not happen.
void SiegeTroopBase::MoveToAndAllEndCallBack(Vector3 targetPosVec3, Callback<void(Value parm)> callBack, Value parm) {
  const BattleLock lock;
  DetachWalkEnd();
  if (isCanMove) {
    _isOrderAttack = false;
    _isRandomMove = false;
    _moveTargetPos = targetPosVec3;
  }
  const std::vector<Handle<SiegeArmyBehaviorBase>> all = armies();
  const auto walkEnd = New<SiegeAllArrived>(all, std::move(callBack), std::move(parm));
  _walkEnd = walkEnd;
  for (const auto& army : all) {
    // One that refuses the walk (there already, dead, gone or held) has arrived.
    if (isCanMove && army && army->MoveTo(targetPosVec3 + army->troopOffsetPos())) {
      army->AddArrivalWatcher(walkEnd);
    } else {
      walkEnd->Arrive(army);
    }
  }
  // Comes after the loop, when the soldiers have either been given the watcher or been counted as
  // arrived.
  walkEnd->Start();
  // Code run by `Start` may have ordered another walk, so the field is cleared only while it still
  // holds this one.
  if (walkEnd->isDone() && _walkEnd == walkEnd) _walkEnd = nullptr;
}

// Picks a distance and a whole-degree angle per soldier: a reach of 2 at 90 degrees gives the
// offset (0, 0, 2). The offset is stored on the soldier because `StopMove` needs it to send the
// soldier back to the same spot.
void SiegeTroopBase::RandomMoveTo(Vector3 targetPosVec3, float radius) {
  const BattleLock lock;
  if (!isCanMove) return;
  _isOrderAttack = false;
  _isRandomMove = true;
  DetachWalkEnd();
  _moveTargetPos = targetPosVec3;
  for (const auto& army : armies()) {
    if (!army) continue;
    const float reach = Random::Range(0.0F, radius);
    const float angle = static_cast<float>(Random::Range(0, 360)) * kRadiansPerDegree;
    army->tempMoveOffsetPos = {reach * std::cos(angle), 0, reach * std::sin(angle)};
    army->MoveTo(targetPosVec3 + army->tempMoveOffsetPos);
  }
}

void SiegeTroopBase::StopMove(bool isUpdateArmy) {
  const BattleLock lock;
  if (!isCanMove) return;
  // The next walk eases up from a standstill.
  _moveSpeed = 0;
  _moveTargetPos = kNoDestination;
  for (const auto& army : armies()) {
    if (!army) continue;
    if (isUpdateArmy) {
      // After a random walk the place around the anchor is the random offset, not the formation's.
      army->MoveTo(_myPos + (_isRandomMove ? army->tempMoveOffsetPos : army->troopOffsetPos()));
    } else {
      army->StopMove();
    }
  }
}

void SiegeTroopBase::AttackNow() {
  const BattleLock lock;
  StopMove(true);
  // `StopMove` returns early when `isCanMove` is clear, so the anchor is halted here for that case
  // too.
  _moveSpeed = 0;
  _moveTargetPos = kNoDestination;
  for (const auto& army : armies()) {
    if (army && !army->isDead()) army->Attack(true);
  }
}

// The flag makes a second call do nothing and holds back the battle step until `CancleCelebrate`
// clears it. The soldiers stop where they stand instead of walking back into formation.
void SiegeTroopBase::Celebrate() {
  const BattleLock lock;
  if (_isReadyCelebrate) return;
  StopMove(false);
  _isOrderAttack = false;
  _isReadyCelebrate = true;
  _moveSpeed = 0;
  _moveTargetPos = kNoDestination;
  for (const auto& army : armies()) {
    if (army && !army->isDead()) army->Celebrate();
  }
}

void SiegeTroopBase::CancleCelebrate() {
  const BattleLock lock;
  for (const auto& army : armies()) {
    if (army && !army->isDead()) army->CancleCelebrate();
  }
  _isReadyCelebrate = false;
}

void SiegeTroopBase::UpdateArmyMotion(SiegeMotionType motionType, bool isReset) {
  const BattleLock lock;
  for (const auto& army : armies()) {
    if (army) army->UpdateAnim(motionType, isReset, -1);
  }
}

// With the pool already empty the struck soldier must die, whatever the damage. A custom handler
// replaces the base rule whole, including the subtraction from `hp` and the call to `Dead`.
bool SiegeTroopBase::DamageHandler(float damageNum, Handle<SiegeArmyBehaviorBase> army) {
  const BattleLock lock;
  if (hp <= 0) return true;
  if (onDamageHandler) return onDamageHandler(parmSelf, damageNum, army);
  return BaseDamageHandler(damageNum, army);
}

// Example: 10 soldiers at most, `maxHp` 100 and `deadVoSpeed` 0.3. A hit that leaves 50 gives a
// share of 0.5 and a blend of 0.15 + 0.7 * 0.25 = 0.325, so 4 soldiers are allowed. If 10 still
// stand, the struck one leaves the list and 9 remain for later hits. `maxHp` must not be zero.
bool SiegeTroopBase::BaseDamageHandler(float damageNum, const Handle<SiegeArmyBehaviorBase>& army) {
  hp -= damageNum;
  const float share = hp / maxHp;
  const double linear = deadVoSpeed;
  const auto blend = static_cast<float>(linear * share + (1 - linear) * share * share);
  const double allowed = std::ceil(static_cast<float>(maxArmyNum) * blend);
  bool mustDie = false;
  // One soldier a hit at most, so the count catches up with the curve hit by hit.
  if (allowed < static_cast<double>(_armyList->items.size())) {
    if (const auto at = std::ranges::find(_armyList->items, army); at != _armyList->items.end()) {
      _armyList->items.erase(at);
    }
    mustDie = true;
  }
  if (hp <= 0) {
    Dead(false);
    mustDie = true;
  }
  return mustDie;
}

// Damage that covers the remaining hit points kills the squad directly. Otherwise it is split
// evenly, 30 over 6 soldiers being 5 for each, and `hp` is not lowered here. The split uses the
// count at the start, even if soldiers fall during the loop.
void SiegeTroopBase::RangeDamageHandler(float damageNum, float randomImpact, Vector3 impactCenter, float impactForce,
                                        bool isDefaultImpact) {
  const BattleLock lock;
  if (hp <= 0) return;
  if (damageNum >= hp) {
    Dead(false);
    return;
  }
  const std::vector<Handle<SiegeArmyBehaviorBase>> struck = armies();
  const float share = damageNum / static_cast<float>(struck.size());
  for (const auto& army : struck) {
    if (!army) continue;
    if (randomImpact >= Random::value()) {
      army->DamageHandler(share, impactCenter, impactForce, isDefaultImpact);
    } else {
      army->DamageHandler(share, kNoDestination, 0, isDefaultImpact);
    }
  }
}

void SiegeTroopBase::Dead(bool isKill) {
  const BattleLock lock;
  if (_isDead) return;
  // Set before the scripts and soldiers are called, so that a call back into `Dead` ends at the
  // test above.
  _isDead = true;
  _isOrderAttack = false;
  // A battle module that the scripts lack is logged: the squad still dies whole, or it would stay dead with its
  // soldiers fighting on.
  LogFailureOf([this] { ReportTroopDead(Value(this)); });
  for (const auto& army : armies()) {
    if (!army || army->isDead()) continue;
    army->Dead();
    // The handle is tested again because the soldier's own death may already have removed its
    // object.
    if (isKill && army) army->sceneObject().DestroyNow();
  }
  _armyList->items.clear();
  sceneObject().Destroy();
}

bool SiegeTroopBase::IsArmyAttacking(const Handle<SiegeArmyBehaviorBase>& army) const {
  const BattleLock lock;
  if (!isCanAttack || !army) return false;
  return std::ranges::any_of(_armyList->items, [&](const Handle<SiegeArmyBehaviorBase>& each) {
    return each && each->attackTargetArmy() == army;
  });
}

// Example: four soldiers on the attacking side with an arc of pi get a step of pi/4 and the angles
// -pi/4, 0, pi/4 and pi/2. One jitter of up to half a step, here pi/8, is added to the whole
// group, so the spacing stays even. The other side's arc is centred on -pi/4.
void SiegeTroopBase::ConfigBesetAngle(const Handle<SiegeArmyBehaviorBase>& attacker) {
  const BattleLock lock;
  if (!attacker) return;
  const Handle<SiegeArmyBehaviorBase> target = attacker->attackTargetArmy();
  // The group is counted first and then walked again, so that a search allocates nothing.
  const auto isInGroup = [&](const Handle<SiegeArmyBehaviorBase>& army) {
    return army && army->attackTargetArmy() == target;
  };
  const auto count = static_cast<double>(std::ranges::count_if(_armyList->items, isInGroup));
  // `attacker` need not be in this squad's list, so the group can be empty.
  const double step = count > 0 ? besetAngle / count : 0;
  const auto half = static_cast<float>(step / 2);
  const float jitter = Random::Range(-half, half);
  const double centre = (_isAttack ? 1 : -1) * std::numbers::pi / 4;
  double place = 0;
  for (const auto& army : _armyList->items) {
    if (isInGroup(army)) army->besetAngle = jitter - besetAngle / 2 + centre + step * place++;
  }
}

void SiegeTroopBase::AddAttackTarget(int /*myUnitId*/, Handle<SiegeTroopBase> target) {
  const BattleLock lock;
  if (std::ranges::find(_attackTargets, target) == _attackTargets.end()) _attackTargets.push_back(target);
}

void SiegeTroopBase::ReplaceAndAddAttackTarget(int /*myUnitId*/, Handle<SiegeTroopBase> oldTarget,
                                               Handle<SiegeTroopBase> newTarget) {
  const BattleLock lock;
  if (const auto at = std::ranges::find(_attackTargets, oldTarget); at != _attackTargets.end()) *at = newTarget;
}

void SiegeTroopBase::SetAttackTargets(int /*myUnitId*/, Troops list) {
  const BattleLock lock;
  _attackTargets = std::move(list);
}

void SiegeTroopBase::CustomUpdate() {}

// The anchor moves first, so the battle step measures from this frame's position.
void SiegeTroopBase::StepTroop() {
  if (_isDead || isDamaging) return;
  const BattleLock lock;
  UpdateMove();
  if (BeginBattleStep()) BattleStep();
}

void SiegeTroopBase::UpdateMove() {
  if (_moveTargetPos == kNoDestination) return;
  const float time = _isIgnoreTimeScale ? Clock::unscaledDeltaTime() : Clock::deltaTime();
  // Example: towards a top speed of 20, with a damp of 2 and a frame of 0.05 s, the factor is 0.1
  // and the speed goes 0, 2, 3.8.
  _moveSpeed = Lerp(_moveSpeed, _maxMoveSpeed * _moveSpeedPercent, time * moveSpeedDampTime);
  const float timeScale = _isIgnoreTimeScale ? 1 : Clock::timeScale();
  // Per frame, not per second.
  const float step = _moveSpeed * timeScale / 1000;
  const float distance = Distance(_moveTargetPos, _myPos);
  // The first test keeps the anchor from stepping past its destination; the second is the
  // tolerance, 0.15 for a check of 0.3 at half speed.
  if (distance < step || distance < endDistanceCheck * _moveSpeedPercent) {
    // The destination is cleared before the handler runs, so a walk ordered by the handler
    // survives. The speed is kept, and such a walk goes on at the pace reached.
    _myPos = std::exchange(_moveTargetPos, kNoDestination);
    transform().SetPosition(_myPos);
    onMoveEndHandler(parmSelf);
    return;
  }
  _myPos += Normalized(_moveTargetPos - _myPos) * step;
  transform().SetPosition(_myPos);
}

bool SiegeTroopBase::BeginBattleStep() {
  if (!SiegeBattleData::isBattling || !isCanAttack) return false;
  // Cleared even while celebrating, so an attack order lasts beyond this frame only if the battle
  // step sets it again.
  _isOrderAttack = false;
  return !_isReadyCelebrate;
}

// The order of the remaining targets is kept, so the next live one becomes the current target.
void SiegeTroopBase::RemoveLostTargets() { std::erase_if(_attackTargets, IsLost); }

void SiegeTroopBase::AskForTargets() { onClientSimulateSearchTarget(Handle(this)); }

}  // namespace motte
