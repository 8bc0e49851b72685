#include "app/boot/GameStart.h"
#include "siege/skinning/GPUSkinningPlayerMono.h"

namespace motte {

/// Gives the framework below the siege's frame pass.
void ConnectSiege() {
  GameStart::updateSkinningPlayers = [] { GPUSkinningPlayerMono::StaticUpdate(); };
}

}  // namespace motte
