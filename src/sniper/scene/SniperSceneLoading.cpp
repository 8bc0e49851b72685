/*
 * Loads a sniper scene and runs one kept function when it is entered. All state is static, and the
 * owner object of the subscription doubles as the sign that a scene is awaited.
 */
#include "sniper/scene/SniperSceneLoading.h"

#include "host/assets/SceneLoader.h"
#include "host/core/Text.h"
#include "sniper/scene/SniperGameManager.h"

namespace motte {

void SniperSceneLoading::LoadSniperScene(const std::string& sceneName, const Action& func) {
  sceneLoadedFunc = func;
  SceneLoader::Load(sceneName, SceneMode::Single);
  // While a scene is awaited, a further call only swaps the function and loads; the existing
  // subscription serves it.
  if (_subscription) return;
  _subscription = New<Object>();
  Scenes::entered().Add({_subscription.get(), &SniperSceneLoading::SceneLoaded});
}

void SniperSceneLoading::SceneLoaded(const std::string& scene, SceneMode /*mode*/) {
  if (!Text::Contains(scene, SniperGameManager::kSceneMark)) return;
  // Unsubscribed first, so that a function that loads the mode again waits anew.
  _subscription = nullptr;
  if (sceneLoadedFunc) sceneLoadedFunc();
}

void SniperSceneLoading::Forget() {
  _subscription = nullptr;
  sceneLoadedFunc = nullptr;
}

}  // namespace motte
