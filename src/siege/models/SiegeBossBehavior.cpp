/*
 * Keeps a boss's players pushing their property blocks every frame for as long as it is unlit.
 */
#include "siege/models/SiegeBossBehavior.h"

#include "siege/skinning/GPUSkinningPlayer.h"

namespace motte {

void SiegeBossBehavior::Light(bool isLight) {
  SiegeArmyBehavior::Light(isLight);
  for (const Ref<GPUSkinningPlayer>& player : players()) player->isAlwayUpdateMaterialProperty = !isLight;
}

}  // namespace motte
