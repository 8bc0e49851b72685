#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "app/threading/ThreadMonoBehavior.h"
#include "host/core/Callback.h"
#include "host/core/Maths.h"

namespace motte::inline host {
class Mesh;
class MeshHolder;
class SceneObject;
class TweenAnimation;
class Types;
}  // namespace motte::inline host

namespace motte {

class SiegeArmyBehaviorBase;
class SiegeTroopBase;

/// An arrow, stone or shell of the battle. The scripts register a template a type (`AddBulletSrc`), which fills that
/// type's pool one copy a frame; for a shot they take one (`GetBullet`), hold it at the shooter's hand while the attack
/// winds up (`ReadyShot`), launch it (`Init`) and hear when it arrives (`onDamageHandler`). It flies on a parabola
/// whose time depends only on the launch distance and whose end follows the live target, and can draw a ribbon behind
/// it.
///
/// Main thread only: the frame driver calls `CustomUpdate` of every enabled projectile, and no worker step is queued.
/// A readied projectile takes its place at the hand in the late pass, after the frame's players, poses and tweens have
/// moved the hand, and again when it is launched.
class SiegeBulletBase : public ThreadMonoBehavior {
 public:
  /// Where idle projectiles are parked.
  static inline Vector3 POSITION{1000, 1000, 1000};

  /// Registers `bullet`'s object as the template of its `bulletType`, and fills that pool to `buffNum`, one copy a
  /// frame. Nothing when the type has a live template already.
  static void AddBulletSrc(const Handle<SiegeBulletBase>& bullet, int buffNum);
  /// An idle projectile of the type, or a new copy of its template; none with neither.
  static Handle<SiegeBulletBase> GetBullet(const std::string& bulletType);
  /// Puts a projectile back into its type's pool while a battle runs; outside one it stays parked, out of every pool.
  /// A projectile already in its pool is not added twice.
  static void RecycleBullet(const Handle<SiegeBulletBase>& bullet);
  /// Forgets every template, destroys every pooled projectile and stops the pools' filling.
  static void ClearBuff();
  /// The idle projectiles of a type that still exist; for looking at a pool.
  static std::vector<Handle<SiegeBulletBase>> pooled(const std::string& bulletType);

  /// Holds the projectile at `readyTranform`, turned from there towards `lookAtTranform` when that is given, until
  /// `Init`; it then moves and turns with that point as a child of it would, without becoming part of the shooter, so
  /// a shooter that goes takes no projectile with it. Without `readyTranform` it waits at the origin. `army` is
  /// accepted and not used.
  void ReadyShot(const Handle<SiegeArmyBehaviorBase>& army, const Handle<Transform>& readyTranform,
                 const Handle<Transform>& lookAtTranform);
  /// Launches a readied projectile from where it stands. It flies to the live soldier's hit point, or to the squad's
  /// anchor with `isFocusTroop`, and to the last end point it knew once that target is gone or dead; without a target,
  /// to `targetPos`.
  void Init(const Handle<SiegeArmyBehaviorBase>& targetArmy, Vector3 targetPos, const Handle<SiegeTroopBase>& myTroop,
            bool isFocusTroop);
  /// Drops the targets, disables the projectile, parks it and hands it to `RecycleBullet`.
  void Recycle();
  /// The flight of one frame.
  void CustomUpdate() override;
  /// The point of the curve `curTime` seconds into the flight, with `hVec` from the launch point to the end point.
  Vector3 GetFlyPosition(float curTime, Vector3 hVec) const;

  /// The soldier it flies at; none without one, and once it is recycled.
  const Handle<SiegeArmyBehaviorBase>& attackTargetArmy() const { return _attackTargetArmy; }
  /// That soldier's squad.
  const Handle<SiegeTroopBase>& attackTargetTroop() const { return _attackTargetTroop; }
  /// The shooter's squad.
  const Handle<SiegeTroopBase>& myTroop() const { return _myTroop; }
  /// Readied and not yet arrived.
  bool isAlive() const { return _isAlive; }
  /// In seconds: the flight time of the launch, and the time flown.
  float moveTime() const { return _moveTime; }
  float moveTimeCount() const { return _moveTimeCount; }
  /// Where it flies to now.
  Vector3 targetPos() const { return _targetPos; }
  /// The ribbon's mesh; none without a `tail`.
  const Ref<Mesh>& tailMesh() const { return _tailMesh; }

  /// Where the tail ribbon is drawn.
  Handle<MeshHolder> tail;
  /// The pool it belongs to.
  std::string bulletType;
  /// The vertical acceleration of the flight curve.
  float gravity = -1;
  /// The flight time, as a factor on the square root of the distance.
  float flyTimeDamp = 1.5F;
  /// Called when it is readied.
  Action onReadyHandler;
  /// Called when it arrives, in place of recycling it: it stays where it landed until the scripts recycle it.
  Action onDamageHandler;
  /// Called when it is taken from its pool.
  Action onUsedHandler;
  /// Called when it is put back into its pool.
  Action onRecycleHandler;
  /// Flies on unscaled time.
  bool isIgnoreTimeScale = false;
  /// Draws the tail while it flies.
  bool isTail = true;
  /// The longest tail, as a share of the flight time.
  float tailTimePercent = 0.2F;

 private:
  friend void DescribeSiegeBullets(Types& types);

  struct Pool {
    std::deque<Handle<SiegeBulletBase>> idle;
  };
  struct Filling {
    Handle<Component> runner;
    RoutineId routine = 0;
    /// Tells a filling from the one that a type registered anew started.
    uint64_t generation = 0;
  };

  void OnCreate() override;
  void OnDestroy() override;
  /// Follows the hand where the frame left it.
  void OnLateFrame() override;

  /// The live template of a type; a template that is gone is forgotten.
  static Handle<SceneObject> TemplateOf(const std::string& bulletType);
  /// A parked, disabled copy of the template.
  static Handle<SiegeBulletBase> MakeCopy(const SceneObject& original);
  static Routine FillPool(std::string bulletType, int buffNum, Handle<SceneObject> original, uint64_t generation);

  void BuildTailMesh();
  /// Lets go of the hit point, the squads, the target and the hands.
  void DropReferences();
  /// Follows the hand that holds it.
  void Hold();
  void UpdateTargetPos();
  void UpdateTail(Vector3 head);
  void Damage();

  static inline std::map<std::string, Filling, std::less<>> _creatingBuff;
  static inline std::map<std::string, Handle<SceneObject>, std::less<>> _bulletSrcMap;
  static inline std::map<std::string, Pool, std::less<>> _bulletBuff;
  static inline uint64_t _fillings = 0;

  bool _isAlive = false;
  Ref<Mesh> _tailMesh;
  Vector3 _startPos;
  float _moveTimeCount = 0;
  float _startSpeedV = 0;
  float _moveTime = 0;
  float _maxTailTime = 0;
  float _maxTailPos = 0;
  bool _hasDir = false;
  bool _isReady = false;
  bool _isFocusTroop = false;
  /// In its type's pool.
  bool _isPooled = false;
  Handle<Transform> _hitPostion;
  Vector3 _hitPostionOffset;
  Handle<SiegeArmyBehaviorBase> _attackTargetArmy;
  Handle<SiegeTroopBase> _attackTargetTroop;
  Vector3 _targetPos;
  Handle<SiegeTroopBase> _myTroop;
  std::vector<Handle<TweenAnimation>> _tweens;
  /// The hand that holds it while it is ready, and its turn relative to the hand's.
  Handle<Transform> _readyTransform;
  Quaternion _heldRotation;
};

}  // namespace motte
