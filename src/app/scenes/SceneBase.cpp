/*
 * Registers a scene object with `LevelManager` as it is built, and looks up the main camera when
 * its scene starts.
 */
#include "app/scenes/SceneBase.h"

#include "app/scenes/LevelManager.h"
#include "ui/cameras/CameraManager.h"

namespace motte {

SceneBase::SceneBase(std::string name) : sceneName(std::move(name)) {
  LevelManager::instance().AddSVO(sceneName, this);
}

void SceneBase::Init(bool /*isSameScene*/) { CameraManager::instance().InitMainCamera(); }

}  // namespace motte
