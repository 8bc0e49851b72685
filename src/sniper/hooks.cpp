#include "app/boot/GameManager.h"
#include "host/scene/SceneObject.h"
#include "sniper/helpers/ExtendFunction.h"
#include "sniper/pool/ObjectPoolManager.h"
#include "sniper/scene/SniperGameManager.h"
#include "sniper/scene/SniperSceneLoading.h"
#include "sniper/views/UIManager.h"

namespace motte {
namespace {

void DestroyRootOf(const Component* keeper) {
  if (keeper) keeper->transform().root().sceneObject().DestroyNow();
}

}  // namespace

/// Gives the framework below what the sniper mode forgets in a soft restart. Its frame work runs in its components.
void ConnectSniper() {
  // The kept roots go with everything under them, pooled objects and views included, and no script value of the
  // closing state stays behind.
  GameManager::clearSniper = [] {
    SniperSceneLoading::Forget();
    ExtendFunction::Forget();
    DestroyRootOf(UIManager::Instance().get());
    DestroyRootOf(SniperGameManager::Instance.get());
    DestroyRootOf(ObjectPoolManager::existing().get());
    SniperGameManager::Instance = nullptr;
  };
}

}  // namespace motte
