/*
 * Binds the soldier base class to the scripts, giving each method, callback and tunable value the
 * name that scripts use. Calls go straight to the class or through a small lambda that holds the
 * battle lock around a virtual call, so a model's override runs under it too. Values that worker
 * steps share are mostly read and written through locked accessors instead of plain fields. The
 * lock is re-entrant, so a script callback raised inside a soldier's step can use these entries
 * again without blocking itself.
 */
#include "host/core/Describe.h"
#include "host/scene/Transform.h"
#include "siege/army/SiegeArmyBehaviorBase.h"
#include "siege/battle/LockedMember.h"
#include "siege/motion/ShaderMotionControl.h"
#include "siege/troops/SiegeTroopBase.h"

namespace motte {

// The class names this function as a friend, which lets it take the addresses of the protected
// `_attackTargetArmy` and `_myPos`. Both are bound with a getter alone, so scripts change them
// only through orders such as `SearchAttackTarget` or `MoveTo`.
void DescribeSiegeArmy(Types& types) {
  using Army = SiegeArmyBehaviorBase;
  // The model's part is virtual and need not lock, so what scripts call of it takes the lock here.
  types.Class<Army, ThreadMonoBehavior>("SiegeArmyBehaviorBase")
      .Method("UpdateCurPosition", &Army::UpdateCurPosition)
      .Method("UpdateCurRotation", &Army::UpdateCurRotation)
      .Method("InitTroop", &Army::InitTroop)
      .Method("MoveTo", &Army::MoveTo)
      .Method("StopMove",
              [](Army& army) {
                // The guard is a named local so that it lasts until the lambda returns; an unnamed
                // temporary would release the lock before the call below. The same holds for the
                // other guards here.
                const BattleLock lock;
                army.StopMove();
              })
      .Method("Light",
              [](Army& army, bool isLight) {
                const BattleLock lock;
                army.Light(isLight);
              })
      .Method("ChangeLayer",
              [](Army& army, int layerIndex) {
                const BattleLock lock;
                army.ChangeLayer(layerIndex);
              })
      .Method("Impact",
              [](Army& army, float distance, Vector3 impactCenter, bool isDefaultImpact) {
                const BattleLock lock;
                // Knocking back pauses both steps, so the lock makes the change fall between two
                // worker steps and not in the middle of one.
                army.Impact(distance, impactCenter, isDefaultImpact);
              })
      .Method("ImpactTween", &Army::ImpactTween)
      .Method("ImpactEndCallBack", &Army::ImpactEndCallBack)
      .Method("ImpactEnd", &Army::ImpactEnd)
      .Method("UpdateAnim",
              [](Army& army, SiegeMotionType motionType, bool isResetTime, float movieSpeedPercent) {
                const BattleLock lock;
                // A function pointer carries no default arguments, so the -1 of the declaration is
                // given again after this entry. A script that passes only a motion and
                // `isResetTime` arrives here with `movieSpeedPercent` -1, which keeps the playback
                // speed.
                army.UpdateAnim(motionType, isResetTime, movieSpeedPercent);
              })
      .Defaults(-1.0F)
      .Method("SearchAttackTarget", &Army::SearchAttackTarget)
      .Method("Attack", &Army::Attack)
      .Method("Celebrate", &Army::Celebrate)
      .Method("CancleCelebrate", &Army::CancleCelebrate)
      .Method("DamageHandler", &Army::DamageHandler)
      .Method("GetHitEffect",
              [](Army& army) {
                const BattleLock lock;
                army.GetHitEffect();
              })
      .Method("Dead", &Army::Dead)
      .Method("CustomUpdate", &Army::CustomUpdate)
      .StaticField("isPriorAttack", &Army::isPriorAttack)
      .Field("onAttack", &Army::onAttack)
      .Field("onDead", &Army::onDead)
      .Field("onMoveEnd", &Army::onMoveEnd)
      .Field("onImpact", &Army::onImpact)
      .Field("onImpactEnd", &Army::onImpactEnd)
      .Field("getAttackMotion", &Army::getAttackMotion)
      .Field("isCanImpact", &Army::isCanImpact, kScriptStored)
      .Property("moveSpeedDampTime", &LockedGet<&Army::moveSpeedDampTime>, &LockedSet<&Army::moveSpeedDampTime>,
                kScriptStored)
      .Field("tempMoveOffsetPos", &Army::tempMoveOffsetPos)
      .Property("_turnSmoothing", &LockedGet<&Army::_turnSmoothing>, &LockedSet<&Army::_turnSmoothing>, kScriptStored)
      .Property("minAttackDistance", &LockedGet<&Army::minAttackDistance>, &LockedSet<&Army::minAttackDistance>,
                kScriptStored)
      .Property("maxAttackDistance", &LockedGet<&Army::maxAttackDistance>, &LockedSet<&Army::maxAttackDistance>,
                kScriptStored)
      .Property("attackCD", &LockedGet<&Army::attackCD>, &LockedSet<&Army::attackCD>, kScriptStored)
      .Field("parmSelf", &Army::parmSelf)
      .Property(
          "isIgnoreTimeScale",
          [](const Army& army) {
            const BattleLock lock;
            // The result is evaluated before the guard is destroyed, so the override still reads
            // its state under the lock.
            return army.isIgnoreTimeScale();
          },
          [](Army& army, bool isIgnoreTimeScale) {
            const BattleLock lock;
            army.SetIsIgnoreTimeScale(isIgnoreTimeScale);
          })
      .Property(
          "moviePlaySpeed",
          [](const Army& army) {
            const BattleLock lock;
            return army.moviePlaySpeed();
          },
          [](Army& army, float speed) {
            const BattleLock lock;
            army.SetMoviePlaySpeed(speed);
          })
      .Property("maxMoveMovieSpeed", nullptr,
                [](Army& army, float speed) {
                  const BattleLock lock;
                  // The class has a setter and no getter for this factor, hence the null in the
                  // getter's place.
                  army.SetMaxMoveMovieSpeed(speed);
                })
      .Property("hitPos", &Army::hitPos)
      .Property("hitPosOffset", &Army::hitPosOffset)
      // The worker drops a target that it finds dead or gone.
      .Property("attackTargetArmy", &LockedGet<&Army::_attackTargetArmy>)
      .Property("isDead", &Army::isDead)
      .Property("myTroop", &Army::myTroop)
      .Property("troopOffsetPos", &Army::troopOffsetPos)
      .Property("shaderMotionControl", &Army::shaderMotionControl)
      .Property("myPos", &LockedGet<&Army::_myPos>);
}

}  // namespace motte
