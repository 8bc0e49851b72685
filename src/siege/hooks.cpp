#include "app/boot/GameStart.h"
#include "host/anim/SkinningBake.h"
#include "host/assets/TextAsset.h"
#include "siege/skinning/GPUSkinningPlayerMono.h"

namespace motte {

/// Gives the framework below the siege's frame pass, and the players' view of a model's bake.
void ConnectSiege() {
  GameStart::updateSkinningPlayers = [] { GPUSkinningPlayerMono::StaticUpdate(); };
  // A model's file then holds what a template's players take: the animation and the texture's bytes, by its name.
  SkinningBake::makeProducts = [](const Ref<SkinningBake>& bake) {
    const Ref<TextAsset> textureRawData = New<TextAsset>(bake->textureRawData);
    textureRawData->name = bake->name;
    return Values{Value(GPUSkinningAnimation::FromBake(*bake)), Value(textureRawData)};
  };
}

}  // namespace motte
