#include "app/boot/GameManager.h"
#include "app/boot/GameStart.h"
#include "host/anim/SkinningBake.h"
#include "host/assets/TextAsset.h"
#include "siege/army/SiegeArmyBehaviorBase.h"
#include "siege/battle/BattleLock.h"
#include "siege/battle/SiegeBattleData.h"
#include "siege/bullets/SiegeBulletBase.h"
#include "siege/skinning/GPUSkinningPlayerMono.h"
#include "siege/troops/SiegeTroopBase.h"

namespace motte {

/// Gives the framework below the siege's frame pass and restart, and the players' view of a model's bake.
void ConnectSiege() {
  GameStart::updateSkinningPlayers = [] { GPUSkinningPlayerMono::StaticUpdate(); };
  // The squads and soldiers go with the scene; what outlives them is the battle's state, the projectiles' pools and
  // their filling, and the scripts' functions, which belong to a script state that is about to close.
  GameManager::clearSiege = [] {
    SiegeBulletBase::ClearBuff();
    const BattleLock lock;
    SiegeBattleData::isBattling = false;
    SiegeBattleData::gridSizeX = 0;
    SiegeBattleData::gridSizeY = 0;
    SiegeBattleData::defendList->Clear();
    SiegeBattleData::attackList->Clear();
    SiegeTroopBase::onClientSimulateSearchTarget = nullptr;
    SiegeArmyBehaviorBase::isPriorAttack = nullptr;
  };
  // A model's file then holds what a template's players take: the animation and the texture's bytes, by its name.
  SkinningBake::makeProducts = [](const Ref<SkinningBake>& bake) {
    const Ref<TextAsset> textureRawData = New<TextAsset>(bake->textureRawData);
    textureRawData->name = bake->name;
    return Values{Value(GPUSkinningAnimation::FromBake(*bake)), Value(textureRawData)};
  };
}

}  // namespace motte
