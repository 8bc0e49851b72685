#pragma once

#include <numbers>
#include <string>
#include <vector>

#include "app/threading/ThreadMonoBehavior.h"
#include "host/core/Callback.h"
#include "host/core/List.h"
#include "host/core/Maths.h"
#include "siege/army/SiegeArmyBehaviorBase.h"
#include "siege/battle/SiegeMotionType.h"
#include "siege/battle/SiegeScripts.h"

namespace motte::inline host {
class Types;
}  // namespace motte::inline host

namespace motte {

class SiegeAllArrived;

/// A squad: one unit of the battle with one pool of hit points, its soldiers, the squads it fights, an anchor that
/// walks across the field and the orders it gives its soldiers. Main thread only; it never queues a worker step. Its
/// steps and orders hold the battle lock (BattleLock.h), since the soldiers' worker steps read its fields. Distances
/// are in multiples of `SiegeBattleData.gridSizeY`, between rims; the zero vector means no destination.
///
/// The scripts make it from a template, put its soldiers in `armyList`, tie each to it (`InitTroop`), fill in its
/// numbers and call `Init`. The kinds decide what it does in the battle.
class SiegeTroopBase : public ThreadMonoBehavior {
 public:
  using TroopHandler = Callback<void(Handle<SiegeTroopBase> troop)>;
  using DamageQuery = Callback<bool(const Value& parmSelf, float damageNum, Handle<SiegeArmyBehaviorBase> army)>;
  using InitHandler = SiegeCallback<Vector3, bool>;
  using Troops = std::vector<Handle<SiegeTroopBase>>;
  using Armies = List<Handle<SiegeArmyBehaviorBase>>;

  SiegeTroopBase();
  ~SiegeTroopBase() override;

  /// Asked, with the squad, for new targets when a squad has no live target while the battle runs.
  static inline TroopHandler onClientSimulateSearchTarget;

  /// Soldiers of other squads may surround this squad's soldiers.
  bool isBeset = true;
  /// This squad's soldiers surround their targets.
  bool canBeset = false;
  /// In radians: the arc over which the soldiers that share one target spread around it.
  double besetAngle = std::numbers::pi;
  /// The radius of one soldier of this squad.
  float armySize = 0;
  /// The scripts' label.
  std::string troopType;
  /// The squad takes battle decisions.
  bool isCanAttack = false;
  /// While set, the per-frame step is skipped.
  bool isDamaging = false;
  SiegeCallback<> onMoveEndHandler;
  /// Replaces the soldier-count rule: true when the struck soldier must die.
  DamageQuery onDamageHandler;
  /// At the end of `Init`, with its position and side.
  InitHandler onInitHandler;
  SiegeCallback<> onDestroyHandler;
  /// The scripts' offset.
  Vector3 yOfferSet;
  /// In grid units: a target closer than this is too close.
  float minAttackDistance = 0.5F;
  /// In grid units: the attack range.
  float maxAttackDistance = 1.0F;
  /// Soldiers step back from a target that is too close; a normal squad then measures the full distance, not along z.
  bool isBackMove = false;
  /// When clear, every move and stop order is ignored.
  bool isCanMove = true;
  /// Soldiers shown at full hit points.
  int maxArmyNum = 0;
  float hp = 20;
  float maxHp = 20;
  /// The linear share of the soldier-count curve.
  float deadVoSpeed = 0.3F;
  /// The speed at which `run` plays at its natural rate.
  float normalMoveSpeed = 0;
  /// The arrival tolerance, times `moveSpeedPercent`.
  float endDistanceCheck = 0.3F;
  /// In seconds: the longest random hesitation of a soldier before a walk.
  float maxStupidTime = 0.6F;
  /// The squad's script table, first argument of each of its callbacks.
  Value parmSelf;
  /// How fast the anchor's speed eases towards its top speed, per second.
  float moveSpeedDampTime = 2.0F;

  /// The top speed; setting it sets each soldier's run factor to it over `normalMoveSpeed`.
  float maxMoveSpeed() const { return _maxMoveSpeed; }
  void SetMaxMoveSpeed(float speed);
  /// Squad and soldiers run on unscaled time.
  bool isIgnoreTimeScale() const { return _isIgnoreTimeScale; }
  void SetIsIgnoreTimeScale(bool isIgnoreTimeScale);
  bool isOrderAttack() const { return _isOrderAttack; }
  void SetIsOrderAttack(bool isOrderAttack) { _isOrderAttack = isOrderAttack; }
  /// The speed factor; setting it sets each soldier's playback speed to it.
  float moveSpeedPercent() const { return _moveSpeedPercent; }
  void SetMoveSpeedPercent(float percent);
  /// The target squads, the first being the current one.
  const Troops& attackTargets() const { return _attackTargets; }
  /// The attacking side.
  bool isAttack() const { return _isAttack; }
  bool isDead() const { return _isDead; }
  /// The soldiers, in the order the scripts added them. The scripts fill it.
  const Ref<Armies>& armyList() const { return _armyList; }
  /// The anchor.
  Vector3 myPos() const { return _myPos; }
  Vector3 moveTargetPos() const { return _moveTargetPos; }
  bool isReadyCelebrate() const { return _isReadyCelebrate; }

  /// Places the squad at `curPos` on the side `isAttack`, with `hpNum` hit points.
  void Init(Vector3 curPos, bool isAttack, float hpNum);
  /// Walks the anchor, and each soldier to its place in the formation around the destination.
  void MoveTo(Vector3 targetPosVec3);
  /// As `MoveTo`, and calls `callBack(parm)` once every soldier has arrived or died; at once without soldiers.
  void MoveToAndAllEndCallBack(Vector3 targetPosVec3, Callback<void(Value parm)> callBack, Value parm);
  /// Walks to `targetPosVec3`, each soldier to a random point within `radius` of it.
  void RandomMoveTo(Vector3 targetPosVec3, float radius);
  /// Stops; with `isUpdateArmy` each soldier goes back to its place around the anchor, else each stops where it is.
  void StopMove(bool isUpdateArmy = true);
  /// Every live soldier attacks at once, with its skill.
  void AttackNow();
  void Celebrate();
  void CancleCelebrate();
  /// Every soldier plays `motionType`.
  void UpdateArmyMotion(SiegeMotionType motionType, bool isReset);
  /// Counts a hit on `army`: true when that soldier must die.
  bool DamageHandler(float damageNum, Handle<SiegeArmyBehaviorBase> army);
  /// Damage spread over the squad; each soldier is knocked back with the chance `randomImpact`.
  void RangeDamageHandler(float damageNum, float randomImpact, Vector3 impactCenter, float impactForce,
                          bool isDefaultImpact);
  /// Kills the squad and its soldiers, and tells the scripts. With `isKill` the soldiers' objects go at once.
  void Dead(bool isKill);
  /// Whether a soldier of this squad targets `army`. False while the squad may not attack.
  bool IsArmyAttacking(const Handle<SiegeArmyBehaviorBase>& army) const;
  /// Spreads the soldiers that share `attacker`'s target over `besetAngle`.
  void ConfigBesetAngle(const Handle<SiegeArmyBehaviorBase>& attacker);

  // The steps, in the order kinds override them.
  void CustomUpdate() override;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 public:
  /// Puts `newTarget` in the place of `oldTarget`; nothing when that is not a target.
  virtual void ReplaceAndAddAttackTarget(int myUnitId, Handle<SiegeTroopBase> oldTarget,
                                         Handle<SiegeTroopBase> newTarget);
  /// Appends `target` unless it is one already.
  virtual void AddAttackTarget(int myUnitId, Handle<SiegeTroopBase> target);
  /// The targets become a copy of `list`, order and repeats kept.
  virtual void SetAttackTargets(int myUnitId, Troops list);

 protected:
  friend class SiegeArmyBehaviorBase;
  friend void DescribeSiegeTroops(Types& types);

  /// The kinds' per-frame step: the anchor's walk, then the kind's battle step, under the battle lock. Nothing when
  /// dead or while `isDamaging` is set.
  void StepTroop();
  /// The anchor's walk of this frame.
  void UpdateMove();
  /// The common start of every kind's battle step: false when the squad takes no decision this frame.
  bool BeginBattleStep();
  /// Drops gone and dead targets, front to back.
  void RemoveLostTargets();
  /// Asks the scripts for targets.
  void AskForTargets();
  /// The soldiers now, for a loop that may change the list.
  std::vector<Handle<SiegeArmyBehaviorBase>> armies() const;
  /// The kind's decision once the common start allows one; under the battle lock.
  virtual void BattleStep() {}

  float _maxMoveSpeed = 20;
  bool _isIgnoreTimeScale = false;
  Troops _attackTargets;
  bool _isAttack = true;
  bool _isDead = false;
  bool _isOrderAttack = false;
  float _moveSpeedPercent = 1.0F;
  Ref<Armies> _armyList = New<Armies>();
  float _moveSpeed = 0;
  Vector3 _moveTargetPos;
  bool _isReadyCelebrate = false;
  bool _isRandomMove = false;
  Vector3 _myPos;

 private:
  /// Sends every soldier to the destination plus its offset.
  void SendArmies(Vector3 destination);
  bool BaseDamageHandler(float damageNum, const Handle<SiegeArmyBehaviorBase>& army);
  /// Forgets the common end of the walk before.
  void DetachWalkEnd();

  Ref<SiegeAllArrived> _walkEnd;
};

}  // namespace motte
