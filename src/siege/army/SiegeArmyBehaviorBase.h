#pragma once

#include <vector>

#include "app/threading/ThreadMonoBehavior.h"
#include "host/core/Callback.h"
#include "host/core/Maths.h"
#include "siege/battle/SiegeMotionType.h"
#include "siege/battle/SiegeScripts.h"

namespace motte::inline host {
class Transform;
class TweenAnimation;
class Types;
}  // namespace motte::inline host

namespace motte {

class ShaderMotionControl;
class SiegeAllArrived;
class SiegeTroopBase;

/// One soldier of a squad: the behaviour that every soldier model shares. The main-thread step picks the target,
/// applies what the worker computed, starts attacks and calls the scripts; the worker step counts the cool-down,
/// decides approach, surround, back-off and readiness to attack, walks and turns. Both steps, and every member below
/// that either reads, are under the battle lock (BattleLock.h). Distances are in multiples of
/// `SiegeBattleData.gridSizeY`, measured between rims.
///
/// A plain one, without a model, is a base soldier (`_isBaseArmy`): it can stand in as a target, and soldiers that
/// attack it keep their own x and close in along the other axes, without surrounding it.
class SiegeArmyBehaviorBase : public ThreadMonoBehavior {
 public:
  using ArmyHandler = SiegeCallback<Handle<SiegeArmyBehaviorBase>>;
  using ImpactHandler = SiegeCallback<Handle<SiegeArmyBehaviorBase>, float>;
  using AttackMotionQuery = Callback<int(const Value& parmSelf, Handle<SiegeArmyBehaviorBase> army, bool isSkill)>;
  using PriorAttackQuery = Callback<bool(Handle<SiegeTroopBase> troop)>;
  using Armies = std::vector<Handle<SiegeArmyBehaviorBase>>;

  SiegeArmyBehaviorBase();
  ~SiegeArmyBehaviorBase() override;

  /// Asked of each target squad while a soldier gathers candidates: true stops the scan at that squad.
  static inline PriorAttackQuery isPriorAttack;
  ArmyHandler onAttack;
  ArmyHandler onDead;
  ArmyHandler onMoveEnd;
  /// Replaces the built-in knock-back; the third argument is the distance.
  ImpactHandler onImpact;
  /// Replaces the built-in end of a knock-back.
  ArmyHandler onImpactEnd;
  /// Chooses the attack motion, a `SiegeMotionType`; `attack` without it.
  AttackMotionQuery getAttackMotion;
  bool isCanImpact = true;

  /// The current target; none without one.
  const Handle<SiegeArmyBehaviorBase>& attackTargetArmy() const { return _attackTargetArmy; }
  bool isDead() const { return _isDead; }
  /// The owning squad; none before `InitTroop` and after death.
  const Handle<SiegeTroopBase>& myTroop() const { return _myTroop; }
  /// The place in the squad's formation, relative to its anchor.
  Vector3 troopOffsetPos() const { return _troopOffsetPos; }
  const Handle<ShaderMotionControl>& shaderMotionControl() const { return _shaderMotionControl; }
  /// The simulated position, which the object follows.
  Vector3 myPos() const { return _myPos; }
  bool isImpacting() const { return _isImpacting; }
  /// The destination; zero for none.
  Vector3 moveTargetPos() const { return _moveTargetPos; }

  /// The offset of the last random scatter.
  Vector3 tempMoveOffsetPos;
  /// The soldier's script table, first argument of each of its callbacks.
  Value parmSelf;

  /// Sets the simulated position from the object's; the rotation likewise.
  void UpdateCurPosition();
  void UpdateCurRotation();
  /// Ties the soldier to `troop` at `offsetPos` in its formation: the first attack may come at once.
  void InitTroop(Handle<SiegeTroopBase> troop, Vector3 offsetPos);
  /// Sends the soldier to `targetPosVec3` at its own height. False when its squad may not move, it is dead or has no
  /// squad, or that is its destination already.
  bool MoveTo(Vector3 targetPosVec3);
  /// Ends the knock-back tween: `onImpactEnd` when set, else `ImpactEnd`.
  void ImpactEndCallBack();
  /// Takes the object's position and resumes both steps.
  void ImpactEnd();
  /// Plays the knock-back on the object's tween, `distance` backwards. Without a tween it ends at once.
  void ImpactTween(float distance);
  /// Starts an attack now: a skill attack with `isSkill`.
  void Attack(bool isSkill);
  /// Celebrates at its next chance, after its hesitation.
  void Celebrate();
  void CancleCelebrate();
  /// A hit: flashes, counts the damage with the squad (which may kill the soldier), and knocks it back from
  /// `impactCenter` by `impactForce` unless that is the zero vector.
  void DamageHandler(float damageNum, Vector3 impactCenter, float impactForce, bool isDefaultImpact);
  void Dead();

  /// Called once when the soldier arrives at its destination or dies, after `onMoveEnd`; the squad's common-end walks
  /// count with it. Detached by the squad.
  void AddArrivalWatcher(Ref<SiegeAllArrived> watcher);
  void RemoveArrivalWatcher(const Ref<SiegeAllArrived>& watcher);

  // The steps and the model's part, in the order models override them.
 protected:
  void OnFirstFrame() override;

 public:
  /// The main-thread step: queues the worker step, then applies what the worker decided.
  void CustomUpdate() override;

 protected:
  void OnDestroy() override;

 public:
  /// Where projectiles aim: none for the base.
  virtual std::vector<Handle<Transform>> hitPos() const { return {}; }
  virtual float hitPosOffset() const { return 0; }
  virtual bool isIgnoreTimeScale() const { return false; }
  virtual void SetIsIgnoreTimeScale(bool /*isIgnoreTimeScale*/) {}
  /// The animation's playback speed.
  virtual float moviePlaySpeed() const { return 1; }
  virtual void SetMoviePlaySpeed(float /*speed*/) {}
  /// The playback factor of `run` at top speed.
  virtual void SetMaxMoveMovieSpeed(float /*speed*/) {}

 protected:
  void OnCreate() override;

 public:
  /// Stops walking where it stands. Nothing when its squad may not move or it has no destination.
  virtual void StopMove();
  virtual void Light(bool /*isLight*/) {}
  virtual void ChangeLayer(int /*layerIndex*/) {}
  /// Knocks the soldier back from `impactCenter` by `distance`; both steps pause until it ends.
  virtual void Impact(float distance, Vector3 impactCenter, bool isDefaultImpact);
  /// Asks the model to play a motion; a negative `movieSpeedPercent` keeps the playback speed. Main thread or worker.
  virtual void UpdateAnim(SiegeMotionType /*motionType*/, bool /*isResetTime*/, float /*movieSpeedPercent*/ = -1) {}
  /// Fits the run motion to the walking speed. Worker.
  virtual void UpdateRunMotion(float /*curSpeed*/, float /*maxSpeed*/, float /*time*/) {}
  /// Chooses the target among `targetList`: the first live one that no soldier of the own squad targets, else the
  /// first live one, else none.
  virtual void SearchAttackTarget(const Armies& targetList);
  /// The model's flash.
  virtual void GetHitEffect() {}
  /// The motion that plays. Worker.
  virtual SiegeMotionType GetCurMotionType() { return SiegeMotionType::stand; }
  /// The model's death effects: main thread, and worker with the frame's time in seconds.
  virtual void DeadUpdate() {}
  virtual void DeadThreadUpdate(float /*time*/) {}
  /// The worker step, with the frame's scaled and unscaled time in seconds.
  virtual void ThreadUpdate(float deltaTime, float unscaledDeltaTime);
  /// Target choice, main thread.
  virtual void UpdateAttackState();
  /// Approach, surround, back-off and readiness, worker; `time` in seconds.
  virtual void ThreadUpdateAttackState(float time);
  /// The model's attack turn: applied on the main thread, computed on the worker.
  virtual void UpdateAttackRotation() {}
  virtual void UpdateThreadAttackRotation(float /*time*/) {}
  /// The walk, worker.
  virtual void ThreadUpdateMoveToTarget(float time);

 protected:
  friend class SiegeTroopBase;
  friend void DescribeSiegeArmy(Types& types);

  Vector3 _troopOffsetPos;
  Handle<TweenAnimation> _impactTween;
  /// Reused by every search.
  Armies _tempSearchTargetList;
  Handle<ShaderMotionControl> _shaderMotionControl;

 private:
  /// The hand-over of what the worker raised.
  void ApplyWorkerResults();
  /// Tells the arrival watchers, once.
  void ReportArrival();
  /// Worker: waits out the hesitation, then plays `win`.
  void ThreadUpdateCelebrate(float time);
  /// Worker: moves the soldier sideways out of a target it overlaps by `depth` (negative), relative to `aim`.
  void PushOutOfOverlap(Vector2 aim, float depth);

  std::vector<Ref<SiegeAllArrived>> _arrivalWatchers;

 protected:
  // What a worker step reads and writes, together, last, and with what the target's soldiers read first: a step then
  // touches a few cache lines of its soldier and one or two of its target, rather than lines all over the object, so
  // that more of a large battle stays in the caches. A model's own worker state follows right after.
  Handle<SiegeTroopBase> _myTroop;
  Handle<SiegeArmyBehaviorBase> _attackTargetArmy;
  Vector3 _myPos;
  Vector3 _moveTargetPos;
  SiegeMotionType _curMotion = SiegeMotionType::stand;
  bool _isDead = false;
  bool _isBaseArmy = true;
  bool _isImpacting = false;
  bool _isBeseting = false;
  Quaternion _myRotation{0, 0, 0, 0};
  Vector2 _anglePos1;
  Vector2 _anglePos2;
  float _moveSpeed = 0;
  float _attackCDCount = 0;
  float _stupidTimeCount = 0;
  float _curStupidTime = 0;

 public:
  /// The surround angle in radians, given by the squad.
  double besetAngle = 0;
  /// Seconds between two attacks.
  float attackCD = 1.0F;
  /// In grid units: closer than this the soldier steps back, when its squad allows.
  float minAttackDistance = 0;
  /// In grid units: the attack range.
  float maxAttackDistance = 0;
  /// Per second: how fast the walking speed eases towards the top speed.
  float moveSpeedDampTime = 2.0F;
  /// Per second: how fast walking and the attack turn turn the soldier.
  float _turnSmoothing = 5.0F;

 protected:
  bool _isReadyCelebrate = false;
  // Raised by the worker, consumed once by the main thread.
  bool _isMove = false;
  bool _isMoveEnd = false;
  bool _isAttack = false;
  bool _isRotation = false;
  bool _isRandom = false;
};

}  // namespace motte
