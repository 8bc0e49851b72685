/*
 * Registers the soldier models with the type system, so that their members can be reached by name.
 * The shared model comes first with the members common to all, then each concrete class with its
 * parent and its own additions. Both boss classes pass through one template for the members they
 * have in common.
 */
#include "host/anim/Animator.h"
#include "host/core/Describe.h"
#include "host/scene/Transform.h"
#include "siege/battle/LockedMember.h"
#include "siege/models/SiegeArmyBehavior.h"
#include "siege/models/SiegeArmyBehaviorLocate.h"
#include "siege/models/SiegeBossBehavior.h"
#include "siege/models/SiegeCompatibleAnimatorBehavior.h"
#include "siege/models/SiegeCompatibleArmyBehavior.h"
#include "siege/models/SiegeCompatibleBossBehavior.h"

namespace motte {
namespace {

template <class Boss>
void DescribeBoss(ClassBuilder<Boss>& boss) {
  // A template because the two bosses are registered under different parents, neither of which
  // describes these fields. Only the first is flagged for scripts as well as storage.
  boss.Field("canGetHit", &Boss::canGetHit, kScriptStored)
      .Field("hitPositions", &Boss::hitPositions, kStored)
      .Field("hitPositionOffset", &Boss::hitPositionOffset, kStored);
}

}  // namespace

void DescribeSiegeModels(Types& types) {
  // What every model offers: its motion callbacks, its death and its flash. The members that the worker reads are
  // written under the battle lock. Scripts reach the models, not this base, by name.
  using Model = SiegeSoldierModel;
  // Members declared with Property go through locking accessors, because the attack turn reads
  // them under the battle lock. A plain Field has no such accessor, so a member that the worker
  // starts to read should move to the locked form.
  types.Class<Model, SiegeArmyBehaviorBase>("SiegeSoldierModel")
      .Unlisted()
      .Method("SetMotionInCallBack", &Model::SetMotionInCallBack)
      .Method("SetMotionOutCallBack", &Model::SetMotionOutCallBack)
      .Field("audios", &Model::audios, kScriptStored)
      .Field("deadDirAngle", &Model::deadDirAngle, kScriptStored)
      .Field("deadFlyDistance", &Model::deadFlyDistance, kScriptStored)
      .Field("deadDownYPos", &Model::deadDownYPos, kScriptStored)
      .Field("deadDestoryTime", &Model::deadDestoryTime, kScriptStored)
      .Property("isAutoRotation", &LockedGet<&Model::isAutoRotation>, &LockedSet<&Model::isAutoRotation>, kScriptStored)
      .Property("isReverseDir", &LockedGet<&Model::isReverseDir>, &LockedSet<&Model::isReverseDir>, kScriptStored)
      .Field("hitShaderColorName", &Model::hitShaderColorName, kScriptStored)
      .Field("receiveLightShaderName", &Model::receiveLightShaderName, kScriptStored)
      .Field("hitEffectTime", &Model::hitEffectTime, kScriptStored)
      .Field("hitColor", &Model::hitColor, kScriptStored)
      .Field("_initColor", &Model::_initColor, kStored)
      .Property("lookAtTarget", &LockedGet<&Model::lookAtTarget>, &LockedSet<&Model::lookAtTarget>, kScriptStored);

  // The parent given here must match the C++ inheritance; what the parent describes is not
  // repeated.
  auto army = types.Class<SiegeArmyBehavior, SiegeSoldierModel>("SiegeArmyBehavior");
  army.Method("UpdateShaderName", &SiegeArmyBehavior::UpdateShaderName)
      .Field("dissolveWhenDead", &SiegeArmyBehavior::dissolveWhenDead, kScriptStored)
      .Field("dissolveFactoName", &SiegeArmyBehavior::dissolveFactoName, kScriptStored)
      .Field("greyFactorName", &SiegeArmyBehavior::greyFactorName, kScriptStored);

  // The builder is kept in a variable because the template takes it by reference.
  auto boss = types.Class<SiegeBossBehavior, SiegeArmyBehavior>("SiegeBossBehavior");
  DescribeBoss(boss);

  // Adds no members of its own to the description.
  types.Class<SiegeArmyBehaviorLocate, SiegeArmyBehavior>("SiegeArmyBehaviorLocate");

  types.Class<SiegeCompatibleAnimatorBehavior, SiegeSoldierModel>("SiegeCompatibleAnimatorBehavior")
      .Field("_anims", &SiegeCompatibleAnimatorBehavior::_anims, kScriptStored);

  // The direct C++ base is the SiegeBossModel template around this parent. That layer is not
  // registered here, so its fields are added to the boss itself.
  auto animatorBoss =
      types.Class<SiegeCompatibleBossBehavior, SiegeCompatibleAnimatorBehavior>("SiegeCompatibleBossBehavior");
  DescribeBoss(animatorBoss);
  // Described on each class that has it, since the shared soldier model declares no such method.
  animatorBoss.Method("UpdateShaderName", &SiegeCompatibleBossBehavior::UpdateShaderName);

  types.Class<SiegeCompatibleArmyBehavior, SiegeSoldierModel>("SiegeCompatibleArmyBehavior")
      .Method("UpdateShaderName", &SiegeCompatibleArmyBehavior::UpdateShaderName);
}

}  // namespace motte
