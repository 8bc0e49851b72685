/*
 * Runs one soldier: finding a target, closing in or surrounding it, attacking, being knocked back,
 * celebrating and dying. The work is split in two. ThreadUpdate, the worker's step, computes
 * `_myPos`, `_myRotation` and the destination and raises flags; CustomUpdate writes the results to
 * the transform, starts attacks, draws random delays and calls the scripts. Both hold BattleLock,
 * and so do the methods they share, which take it again while it is held. OnFirstFrame hooks up
 * the worker step, and the soldier acts on its own only after InitTroop has given it a squad.
 */
#include "siege/army/SiegeArmyBehaviorBase.h"

#include <cmath>
#include <numbers>

#include "host/anim/TweenAnimation.h"
#include "host/core/Random.h"
#include "host/scene/SceneObject.h"
#include "host/scene/Transform.h"
#include "lib/util/TimeUtil.h"
#include "siege/battle/BattleLock.h"
#include "siege/battle/SiegeBattleData.h"
#include "siege/motion/ShaderMotionControl.h"
#include "siege/troops/SiegeAllArrived.h"
#include "siege/troops/SiegeTroopBase.h"

namespace motte {
namespace {

// DamageHandler uses the same value for a hit without an impact centre.
constexpr Vector3 kNoDestination{};

// The world's z becomes the y of the result, which is how the angle functions below read it.
Vector2 Flat(Vector3 v) { return {v.x, v.z}; }

/// The unsigned angle in degrees between `v` and +x, 0 to 180; 0 for a vector too short to have a direction.
double AngleToRight(Vector2 v) {
  const double length = std::sqrt(double(v.x) * v.x + double(v.y) * v.y);
  if (length < 1e-15) return 0;
  // Rounding can push the quotient just past 1, where acos has no value, hence the clamp.
  return std::acos(std::clamp(v.x / length, -1.0, 1.0)) * 180 / std::numbers::pi;
}

/// The bearing of `v` in degrees, atan2 of z over x, in [0, 360).
double Bearing(Vector2 v) {
  const double degrees = std::atan2(v.y, v.x) * 180 / std::numbers::pi;
  // For (0, -1) atan2 gives -90, which becomes 270.
  return degrees < 0 ? degrees + 360 : degrees;
}

/// The rotation that looks along `direction` in the x–z plane, with +y up.
Quaternion FlatLook(Vector3 direction) { return Quaternion::LookRotation({direction.x, 0, direction.z}); }

}  // namespace

SiegeArmyBehaviorBase::SiegeArmyBehaviorBase() = default;

// Taking the lock waits out any worker step that is reading this soldier through a handle; handles to it are dead
// by now, so no later step can reach it.
SiegeArmyBehaviorBase::~SiegeArmyBehaviorBase() { const BattleLock lock; }

void SiegeArmyBehaviorBase::OnCreate() {
  _shaderMotionControl = GetComponent<ShaderMotionControl>();
  _impactTween = GetComponent<TweenAnimation>();
  // The template's knock-back tween ends the knock-back when it completes; the same tween also carries the body back
  // at death, which ends no knock-back.
  if (_impactTween && !_impactTween->onComplete) {
    // This runs only when no completion handler is set, so one that is already there stays.
    _impactTween->onComplete = {this, [this] {
                                  if (_isImpacting) ImpactEndCallBack();
                                }};
  }
  if (Value self = ScriptSelfOf(sceneObject()); !self.isNone()) parmSelf = std::move(self);
}

void SiegeArmyBehaviorBase::OnFirstFrame() {
  ThreadMonoBehavior::OnFirstFrame();
  {
    const BattleLock lock;
    _myPos = transform().position();
  }
  // The step is registered after `_myPos` has been read, so the worker's first move starts from
  // the soldier's real place.
  SetUpdateFun([this](float deltaTime, float unscaledDeltaTime) {
    const BattleLock lock;
    // A stop request came first, or the soldier was destroyed after its step was queued.
    if (!lock || isDestroyed()) return;
    ThreadUpdate(deltaTime, unscaledDeltaTime);
  });
}

void SiegeArmyBehaviorBase::OnDestroy() {
  const BattleLock lock;
  ThreadMonoBehavior::OnDestroy();
  _myTroop = nullptr;
  _attackTargetArmy = nullptr;
  _isDead = true;
  // The callbacks go before the watchers are told, so nothing that an arrival sets off can reach
  // the scripts through this soldier.
  onAttack = nullptr;
  onDead = nullptr;
  onMoveEnd = nullptr;
  onImpact = nullptr;
  onImpactEnd = nullptr;
  getAttackMotion = nullptr;
  // A soldier that is gone counts as arrived, so that its squad's common walk still ends.
  ReportArrival();
  parmSelf = Value();
}

// To be called after something else has moved the transform: the worker goes on from `_myPos`, and
// its next result would otherwise put the soldier back at the old place.
void SiegeArmyBehaviorBase::UpdateCurPosition() {
  const BattleLock lock;
  _myPos = transform().position();
}

void SiegeArmyBehaviorBase::UpdateCurRotation() {
  const BattleLock lock;
  _myRotation = transform().rotation();
}

void SiegeArmyBehaviorBase::InitTroop(Handle<SiegeTroopBase> troop, Vector3 offsetPos) {
  const BattleLock lock;
  _myTroop = troop;
  _troopOffsetPos = offsetPos;
  // The count starts far above an ordinary `attackCD`, so the first attack waits for no cooldown.
  _attackCDCount = 999999;
  // A random delay for each soldier keeps a squad from setting off in step.
  _curStupidTime = troop ? Random::Range(0.0F, troop->maxStupidTime) : 0;
  _myPos = transform().position();
  // This needs `_myTroop` to be set already, since StopMove returns at once without a squad.
  StopMove();
}

bool SiegeArmyBehaviorBase::MoveTo(Vector3 targetPosVec3) {
  const BattleLock lock;
  const SiegeTroopBase* troop = _myTroop.get();
  if (!troop || !troop->isCanMove || _isDead) return false;
  // The height is replaced before the comparison, so the same x and z at another height is still
  // the same destination. False can therefore mean that the soldier is already on its way there.
  const Vector3 destination{targetPosVec3.x, _myPos.y, targetPosVec3.z};
  if (destination == _moveTargetPos) return false;
  _moveTargetPos = destination;
  return true;
}

void SiegeArmyBehaviorBase::StopMove() {
  const BattleLock lock;
  const SiegeTroopBase* troop = _myTroop.get();
  if (!troop || !troop->isCanMove || _moveTargetPos == kNoDestination) return;
  _moveSpeed = 0;
  _isBeseting = false;
  _moveTargetPos = kNoDestination;
  // Only a run gives way to stand; another motion goes on playing.
  if (GetCurMotionType() == SiegeMotionType::run) UpdateAnim(SiegeMotionType::stand, false, 1);
}

void SiegeArmyBehaviorBase::Attack(bool isSkill) {
  const BattleLock lock;
  if (_isDead) return;
  StopMove();
  // The cooldown counts from the start of the attack, and ThreadUpdate adds to it while the
  // soldier attacks or stands.
  _attackCDCount = 0;
  const auto motion = getAttackMotion ? static_cast<SiegeMotionType>(getAttackMotion(parmSelf, this, isSkill))
                                      : SiegeMotionType::attack;
  UpdateAnim(motion, true, -1);
  onAttack(parmSelf, this);
}

void SiegeArmyBehaviorBase::Celebrate() {
  const BattleLock lock;
  // This is only a request: ThreadUpdateCelebrate carries it out once the soldier stands and its
  // delay has passed.
  if (!_isDead) _isReadyCelebrate = true;
}

void SiegeArmyBehaviorBase::CancleCelebrate() {
  const BattleLock lock;
  UpdateAnim(SiegeMotionType::stand, true, -1);
  _isReadyCelebrate = false;
}

void SiegeArmyBehaviorBase::DamageHandler(float damageNum, Vector3 impactCenter, float impactForce,
                                          bool isDefaultImpact) {
  const BattleLock lock;
  GetHitEffect();
  if (!_isDead) {
    // The squad keeps the damage account, and true from it means that this soldier falls.
    if (SiegeTroopBase* troop = _myTroop.get(); troop && troop->DamageHandler(damageNum, this)) Dead();
  }
  // Asked again because Dead may just have run: a hit that kills gives no knock-back.
  if (_isDead || !_myTroop || impactCenter == kNoDestination) return;
  Impact(impactForce, impactCenter, isDefaultImpact);
}

void SiegeArmyBehaviorBase::Impact(float distance, Vector3 impactCenter, bool isDefaultImpact) {
  const BattleLock lock;
  if (!isCanImpact || _isDead) return;
  // While this is set neither update moves the soldier or lets it fight, so whichever way the
  // knock-back goes, it has to be ended. A script that handles `onImpact` takes on that duty.
  _isImpacting = true;
  Transform& pose = transform();
  // Looking at the centre at the soldier's own height keeps the body upright.
  pose.LookAt({impactCenter.x, pose.position().y, impactCenter.z});
  if (!isDefaultImpact && onImpact) {
    onImpact(parmSelf, this, distance);
  } else {
    ImpactTween(distance);
  }
}

void SiegeArmyBehaviorBase::ImpactTween(float distance) {
  const BattleLock lock;
  if (!_impactTween) {
    // Nothing would ever end it.
    ImpactEndCallBack();
    return;
  }
  _impactTween->SetEase(Ease::OutCirc);
  // The soldier faces the centre, so minus its forward points straight away from it: facing +z
  // with a distance of 2, the value is (0, 0, -2).
  _impactTween->ChangeEndValue(Value(-transform().forward() * distance), true);
}

void SiegeArmyBehaviorBase::ImpactEndCallBack() {
  const BattleLock lock;
  // A script that sets `onImpactEnd` takes over the ending and has to bring about ImpactEnd
  // itself, or the soldier stays held.
  if (onImpactEnd) {
    onImpactEnd(parmSelf, this);
  } else {
    ImpactEnd();
  }
}

void SiegeArmyBehaviorBase::ImpactEnd() {
  const BattleLock lock;
  // Playing stand here would replace the dying motion, and Dead has already cleared the flag.
  if (_isDead) return;
  // The knock-back moved the transform and not `_myPos`; without reading it back, the next step
  // would return the soldier to where it was hit.
  _myPos = transform().position();
  _isImpacting = false;
  UpdateAnim(SiegeMotionType::stand, false, 1);
}

void SiegeArmyBehaviorBase::Dead() {
  const BattleLock lock;
  if (_isDead) return;
  GetHitEffect();
  // From here on the soldier's time is unscaled, so a slowed battle does not slow its death.
  SetIsIgnoreTimeScale(true);
  UpdateAnim(SiegeMotionType::die, true, -1);
  _isDead = true;
  // A knock-back under way would otherwise hold the body where it is for ever.
  _isImpacting = false;
  // The script is called while `_myTroop` is still set, so it can still find the squad. `_isDead`
  // is already true, so a call back into Dead returns at once.
  onDead(parmSelf, this);
  _myTroop = nullptr;
  _attackTargetArmy = nullptr;
  ReportArrival();
}

void SiegeArmyBehaviorBase::AddArrivalWatcher(Ref<SiegeAllArrived> watcher) {
  _arrivalWatchers.push_back(std::move(watcher));
}

void SiegeArmyBehaviorBase::RemoveArrivalWatcher(const Ref<SiegeAllArrived>& watcher) {
  std::erase(_arrivalWatchers, watcher);
}

void SiegeArmyBehaviorBase::ReportArrival() {
  // The list is emptied before the calls, so a watcher that is added or removed during `Arrive`
  // does not disturb the loop.
  for (const Ref<SiegeAllArrived>& watcher : std::exchange(_arrivalWatchers, {})) watcher->Arrive(this);
}

void SiegeArmyBehaviorBase::CustomUpdate() {
  const BattleLock lock;
  ThreadMonoBehavior::CustomUpdate();
  // This comes before the early returns, so the motion goes on playing through a knock-back and
  // after death.
  if (_shaderMotionControl) _shaderMotionControl->UpdateMotion();
  if (_isImpacting) return;
  if (_isDead) {
    DeadUpdate();
    return;
  }
  // Until it has a squad, a soldier takes no step of its own.
  if (!_myTroop) return;
  // During an attack motion no target is sought and the worker's flags stay raised; they are
  // applied once the motion is over.
  if (!IsAttackMotion(_curMotion)) {
    UpdateAttackState();
    ApplyWorkerResults();
  }
  UpdateAttackRotation();
}

void SiegeArmyBehaviorBase::ApplyWorkerResults() {
  if (_isMove) {
    _isMove = false;
    transform().SetPosition(_myPos);
    // A new rotation is applied only together with a move, and its flag waits until then.
    if (std::exchange(_isRotation, false)) transform().SetRotation(_myRotation);
  }
  if (_isMoveEnd) {
    // The flags are cleared before the callback, which may already send the soldier on to its next
    // destination.
    _isMoveEnd = false;
    _isBeseting = false;
    onMoveEnd(parmSelf, this);
    ReportArrival();
  }
  // The worker only asks for a new delay; the random number is drawn on this side.
  if (_isRandom) {
    _isRandom = false;
    if (const SiegeTroopBase* troop = _myTroop.get()) _curStupidTime = Random::Range(0.0F, troop->maxStupidTime);
  }
}

void SiegeArmyBehaviorBase::UpdateAttackState() {
  SiegeTroopBase* troop = _myTroop.get();
  if (!troop || !SiegeBattleData::isBattling || !troop->_isOrderAttack) return;
  const SiegeArmyBehaviorBase* target = _attackTargetArmy.get();
  if (target && !target->_isDead) {
    // Taking the flag down as it is read makes one attack out of one go-ahead from the worker.
    if (std::exchange(_isAttack, false)) Attack(false);
    return;
  }
  _tempSearchTargetList.clear();
  const float range = maxAttackDistance * SiegeBattleData::gridSizeY.load();
  // By index: `isPriorAttack` is the scripts', and may change the targets.
  for (size_t i = 0; i < troop->_attackTargets.size(); ++i) {
    const Handle<SiegeTroopBase> candidate = troop->_attackTargets[i];
    const SiegeTroopBase* squad = candidate.get();
    if (!squad || squad->_isDead) continue;
    // A squad out of range is taken only while the list is empty, so that there is something to
    // walk towards. With a range of 6, squads at 3, 12 and 5 give the first and third, while 12, 3
    // and 5 give all three.
    if (Distance(_myPos, squad->_myPos) < range || _tempSearchTargetList.empty()) {
      const auto& armies = squad->_armyList->items;
      _tempSearchTargetList.insert(_tempSearchTargetList.end(), armies.begin(), armies.end());
    }
    if (isPriorAttack && isPriorAttack(candidate)) break;
  }
  SearchAttackTarget(_tempSearchTargetList);
}

void SiegeArmyBehaviorBase::SearchAttackTarget(const Armies& targetList) {
  const BattleLock lock;
  if (_isDead) return;
  SiegeTroopBase* troop = _myTroop.get();
  // Which candidates the own squad targets already: asked of the squad for the first live one, which is usually free,
  // and looked up in a sorted copy of the squad's targets after that, so that a search costs no more than a pass over
  // the squad and one over the candidates.
  thread_local std::vector<const SiegeArmyBehaviorBase*> targeted;
  bool isTargetedKnown = false;
  const auto isTaken = [&](const Handle<SiegeArmyBehaviorBase>& candidate) {
    // For a squad that cannot attack nothing counts as taken, so the first live candidate is
    // chosen.
    if (!troop || !troop->isCanAttack) return false;
    if (!isTargetedKnown) {
      isTargetedKnown = true;
      // False makes the caller choose this candidate and stop, so `targeted`, which may still hold
      // an earlier search's pointers, is not read before it is refilled.
      if (!troop->IsArmyAttacking(candidate)) return false;
      targeted.clear();
      for (const Handle<SiegeArmyBehaviorBase>& army : troop->_armyList->items) {
        if (const SiegeArmyBehaviorBase* each = army.get()) {
          if (const SiegeArmyBehaviorBase* target = each->_attackTargetArmy.get()) targeted.push_back(target);
        }
      }
      std::ranges::sort(targeted);
      return true;
    }
    return std::ranges::binary_search(targeted, candidate.get());
  };
  Handle<SiegeArmyBehaviorBase> firstLive;
  Handle<SiegeArmyBehaviorBase> chosen;
  for (const Handle<SiegeArmyBehaviorBase>& candidate : targetList) {
    const SiegeArmyBehaviorBase* army = candidate.get();
    if (!army || army->_isDead) continue;
    if (!firstLive) firstLive = candidate;
    if (!isTaken(candidate)) {
      chosen = candidate;
      break;
    }
  }
  // When all live candidates are taken, the first of them is shared. With none alive both handles
  // are empty, and the target is cleared.
  _attackTargetArmy = chosen ? chosen : firstLive;
  if (troop) troop->ConfigBesetAngle(this);
}

void SiegeArmyBehaviorBase::ThreadUpdate(float deltaTime, float unscaledDeltaTime) {
  if (_isImpacting) return;
  const float time = isIgnoreTimeScale() ? unscaledDeltaTime : deltaTime;
  if (_isDead) {
    DeadThreadUpdate(time);
    return;
  }
  if (!_myTroop) return;
  _curMotion = GetCurMotionType();
  const bool attacking = IsAttackMotion(_curMotion);
  const bool standing = IsStandMotion(_curMotion);
  // The cooldown stands still while the soldier runs.
  if (standing || attacking) _attackCDCount += time;
  if (!attacking) {
    // This sets the destination that the next call walks towards, so a decision takes effect in
    // the same step.
    ThreadUpdateAttackState(time);
    ThreadUpdateMoveToTarget(time);
    if (_isReadyCelebrate && standing) ThreadUpdateCelebrate(time);
  }
  UpdateThreadAttackRotation(time);
}

void SiegeArmyBehaviorBase::ThreadUpdateCelebrate(float time) {
  // The count is the one that delays a walk, too. With a delay of 0.5 and steps of 0.2 it goes
  // 0.2, 0.4, 0.6, and the fourth step plays the win motion.
  if (_stupidTimeCount < _curStupidTime) {
    _stupidTimeCount += time;
    return;
  }
  StopMove();
  UpdateAnim(SiegeMotionType::win, false, -1);
  _stupidTimeCount = 0;
  _isReadyCelebrate = false;
  _isRandom = true;
}

void SiegeArmyBehaviorBase::ThreadUpdateAttackState(float /*time*/) {
  if (!SiegeBattleData::isBattling) return;
  const SiegeArmyBehaviorBase* target = _attackTargetArmy.get();
  if (!target) return;
  const SiegeTroopBase* troop = _myTroop.get();
  const SiegeTroopBase* targetTroop = target->_myTroop.get();
  if (!troop || !troop->_isOrderAttack || !targetTroop || target->_isDead) {
    // An empty target makes UpdateAttackState look for a new one.
    _attackTargetArmy = nullptr;
    return;
  }
  // The attack itself calls scripts, so the worker only raises a flag for UpdateAttackState.
  const auto readyWhenCool = [this] {
    StopMove();
    if (_attackCDCount > attackCD) _isAttack = true;
  };
  // A squad that cannot move attacks its target at whatever distance it is.
  if (!troop->isCanMove) {
    readyWhenCool();
    return;
  }

  Vector3 aimed = target->_myPos;
  bool mayBeset = troop->canBeset;
  if (target->_isBaseArmy) {
    // Taking over the soldier's own x makes it go straight along z to a base army, not towards its
    // middle.
    aimed.x = _myPos.x;
    mayBeset = false;
  }
  const float unit = SiegeBattleData::gridSizeY;
  const float minRange = minAttackDistance * unit;
  const float maxRange = maxAttackDistance * unit;
  const float sizes = targetTroop->armySize + troop->armySize;
  // The gap is measured between the edges: centres 5 apart with sizes 0.5 and 1 leave 3.5.
  const float gap = Distance(_myPos, aimed) - sizes;

  Vector2 aim = Flat(aimed);
  // Once the soldier is surrounding, it stays in this branch even within range, until it arrives,
  // is stopped or a condition below fails.
  if (gap > maxRange || _isBeseting) {
    Vector3 destination = aimed;
    // A target that aims at this very soldier is met head-on, not surrounded.
    if (mayBeset && target->_attackTargetArmy.get() != this && targetTroop->isBeset) {
      _isBeseting = true;
      _anglePos1 = Flat(troop->_myPos);
      _anglePos2 = Flat(aimed);
      // `besetAngle` is in radians and AngleToRight in degrees, hence the conversion. With the
      // squad straight along +x from the target the angle is 0, and theta is `besetAngle` itself.
      const double theta = besetAngle - AngleToRight(_anglePos1 - _anglePos2) * std::numbers::pi / 180;
      // This is the middle of the two ranges, measured from centre to centre: ranges of 1 and 3
      // with sizes of 1.5 give 1 + 1 + 1.5 = 3.5.
      const double reach = minRange + (maxRange - minRange) * 0.5 + sizes;
      destination = {aimed.x + static_cast<float>(std::cos(theta) * reach), aimed.y,
                     aimed.z + static_cast<float>(std::sin(theta) * reach)};
    } else {
      _isBeseting = false;
    }
    MoveTo(destination);
    aim = Flat(destination);
  } else if (gap < minRange && troop->isBackMove) {
    // Too close, the soldier backs off along the line from the target through itself, to where the
    // gap equals the maximum range.
    MoveTo(aimed + Normalized(_myPos - aimed) * (maxRange + sizes));
  } else {
    readyWhenCool();
  }
  if (gap < 0) PushOutOfOverlap(aim, gap);
}

void SiegeArmyBehaviorBase::PushOutOfOverlap(Vector2 aim, float depth) {
  const Vector2 here = Flat(_myPos);
  // `_anglePos2` must be read before it is overwritten: it still holds the aim of an earlier push,
  // or the target if the surrounding branch has just set it.
  const Vector2 before = _anglePos2 - here;
  _anglePos1 = here;
  _anglePos2 = aim;
  const Vector2 toward = _anglePos2 - here;
  const double b1 = Bearing(before);
  const double b2 = Bearing(toward);
  // The side depends on how the bearing changed. From 100 to 80 degrees it turns by 90, from 80 to
  // 100 by -90; from 350 to 10 the difference is above 180, so it is -90 again.
  const double turn = (b1 > b2 && b1 - b2 <= 180 ? 90 : -90) * std::numbers::pi / 180;
  const Vector2 w = Normalized(toward);
  const auto cosTurn = static_cast<float>(std::cos(turn));
  const auto sinTurn = static_cast<float>(std::sin(turn));
  // This rotates the unit vector by the turn: (1, 0) by 90 degrees gives +z, and a depth of -0.2
  // then moves the soldier 0.2 towards -z.
  const Vector3 sideways{w.x * cosTurn - w.y * sinTurn, 0, w.y * cosTurn + w.x * sinTurn};
  // The depth is negative, so the soldier moves out sideways by it.
  _myPos += sideways * depth;
}

void SiegeArmyBehaviorBase::ThreadUpdateMoveToTarget(float time) {
  const SiegeTroopBase* troop = _myTroop.get();
  if (time <= 0 || _moveTargetPos == kNoDestination || !troop) return;
  // The soldier hesitates before it sets off. The count is reset on arrival, so the next walk
  // waits again, by a newly drawn delay.
  if (_stupidTimeCount < _curStupidTime) {
    _stupidTimeCount += time;
    return;
  }
  const Vector3 direction = _moveTargetPos - _myPos;
  const float top = troop->_maxMoveSpeed * troop->_moveSpeedPercent;
  _moveSpeed = Lerp(_moveSpeed, top, moveSpeedDampTime * time);
  const float timeScale = isIgnoreTimeScale() ? 1 : TimeUtil::timeScale.load();
  // Per worker step, not per second.
  const float step = _moveSpeed * timeScale / 1000;
  const float distance = Length(direction);
  // The first test keeps a step from passing the point; the second lets a faster squad arrive from
  // further off.
  if (distance < step || distance < troop->endDistanceCheck * troop->_moveSpeedPercent) {
    _myPos = _moveTargetPos;
    _isMove = true;
    UpdateAnim(SiegeMotionType::stand, false, 1);
    // Clearing the destination ends the walk here, while `_isMoveEnd` leaves the callback and the
    // arrival watchers to ApplyWorkerResults.
    _moveTargetPos = kNoDestination;
    _stupidTimeCount = 0;
    _isRandom = true;
    _isMoveEnd = true;
    return;
  }
  _myRotation = Quaternion::Lerp(_myRotation, FlatLook(direction), _turnSmoothing * time);
  _isRotation = true;
  // Without a top speed there is no share of it to play the run at.
  if (top > 0) {
    UpdateRunMotion(_moveSpeed, top, time);
  } else {
    UpdateRunMotion(0, 1, time);
  }
  _myPos += Normalized(direction) * step;
  _isMove = true;
}

}  // namespace motte
