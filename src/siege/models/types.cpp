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

/// What every model offers: its motion callbacks, its death and its flash. The members that the worker reads are
/// written under the battle lock.
template <class Model>
void DescribeModel(ClassBuilder<Model>& model) {
  model.Method("SetMotionInCallBack", &SiegeSoldierModel::SetMotionInCallBack)
      .Method("SetMotionOutCallBack", &SiegeSoldierModel::SetMotionOutCallBack)
      .Field("audios", &SiegeSoldierModel::audios, kScriptStored)
      .Field("deadDirAngle", &SiegeSoldierModel::deadDirAngle, kScriptStored)
      .Field("deadFlyDistance", &SiegeSoldierModel::deadFlyDistance, kScriptStored)
      .Field("deadDownYPos", &SiegeSoldierModel::deadDownYPos, kScriptStored)
      .Field("deadDestoryTime", &SiegeSoldierModel::deadDestoryTime, kScriptStored)
      .Property("isAutoRotation", &LockedGet<&SiegeSoldierModel::isAutoRotation>,
                &LockedSet<&SiegeSoldierModel::isAutoRotation>, kScriptStored)
      .Property("isReverseDir", &LockedGet<&SiegeSoldierModel::isReverseDir>,
                &LockedSet<&SiegeSoldierModel::isReverseDir>, kScriptStored)
      .Field("hitShaderColorName", &SiegeSoldierModel::hitShaderColorName, kScriptStored)
      .Field("receiveLightShaderName", &SiegeSoldierModel::receiveLightShaderName, kScriptStored)
      .Field("hitEffectTime", &SiegeSoldierModel::hitEffectTime, kScriptStored)
      .Field("hitColor", &SiegeSoldierModel::hitColor, kScriptStored)
      .Field("_initColor", &SiegeSoldierModel::_initColor, kStored)
      .Property("lookAtTarget", &LockedGet<&SiegeSoldierModel::lookAtTarget>,
                &LockedSet<&SiegeSoldierModel::lookAtTarget>, kScriptStored);
}

template <class Boss>
void DescribeBoss(ClassBuilder<Boss>& boss) {
  boss.Field("canGetHit", &Boss::canGetHit, kScriptStored)
      .Field("hitPositions", &Boss::hitPositions, kStored)
      .Field("hitPositionOffset", &Boss::hitPositionOffset, kStored);
}

}  // namespace

void DescribeSiegeModels(Types& types) {
  auto army = types.Class<SiegeArmyBehavior, SiegeArmyBehaviorBase>("SiegeArmyBehavior");
  DescribeModel(army);
  army.Method("UpdateShaderName", &SiegeArmyBehavior::UpdateShaderName)
      .Field("dissolveWhenDead", &SiegeArmyBehavior::dissolveWhenDead, kScriptStored)
      .Field("dissolveFactoName", &SiegeArmyBehavior::dissolveFactoName, kScriptStored)
      .Field("greyFactorName", &SiegeArmyBehavior::greyFactorName, kScriptStored);

  auto boss = types.Class<SiegeBossBehavior, SiegeArmyBehavior>("SiegeBossBehavior");
  DescribeBoss(boss);

  types.Class<SiegeArmyBehaviorLocate, SiegeArmyBehavior>("SiegeArmyBehaviorLocate");

  auto animator =
      types.Class<SiegeCompatibleAnimatorBehavior, SiegeArmyBehaviorBase>("SiegeCompatibleAnimatorBehavior");
  DescribeModel(animator);
  animator.Field("_anims", &SiegeCompatibleAnimatorBehavior::_anims, kScriptStored);

  auto animatorBoss =
      types.Class<SiegeCompatibleBossBehavior, SiegeCompatibleAnimatorBehavior>("SiegeCompatibleBossBehavior");
  DescribeBoss(animatorBoss);
  animatorBoss.Method("UpdateShaderName", &SiegeCompatibleBossBehavior::UpdateShaderName);

  auto baked = types.Class<SiegeCompatibleArmyBehavior, SiegeArmyBehaviorBase>("SiegeCompatibleArmyBehavior");
  DescribeModel(baked);
  baked.Method("UpdateShaderName", &SiegeCompatibleArmyBehavior::UpdateShaderName);
}

}  // namespace motte
