/*
 * Describes the scene classes and `LevelManager` to the host's type registry, so that scripts can
 * define scenes and switch between them. Bases come before the classes that derive from them.
 */
#include "app/scenes/LevelManager.h"
#include "app/scenes/LuaScene.h"
#include "host/core/Describe.h"
#include "host/render/Camera.h"
#include "lib/util/SceneObjectUtil.h"
#include "ui/cameras/CameraManager.h"
#include "ui/toolkit/events/UICamera.h"
#include "ui/toolkit/panels/UIRoot.h"

namespace motte {
void DescribeAppScenes(Types& types) {
  types.Class<IScene>("IScene")
      .Unlisted()
      .Method("BeforeInit", &IScene::BeforeInit)
      .Method("Init", &IScene::Init)
      .Method("BeforeDispose", &IScene::BeforeDispose)
      .Method("Dispose", &IScene::Dispose);
  types.Class<SceneBase, IScene>("SceneBase").Constructor<std::string>();
  // This is the public constructor; building the object from a script also registers it with
  // `LevelManager`.
  types.Class<LuaScene, SceneBase>("LuaScene")
      .Constructor<Ref<LuaTable>, std::string>()
      .Field("luatable", &LuaScene::luatable);

  // The defaults of `LoadLevel` stand for its last two parameters, with null where the declaration
  // has an empty list. `GetSceneBySimpleName` is not described, so scripts look scenes up by full
  // name.
  types.Class<LevelManager>("LevelManager")
      .Constructor<>()
      .StaticProperty("instance", &LevelManager::instance)
      .Field("curSceneName", &LevelManager::curSceneName)
      .Property("curScene", &LevelManager::curScene)
      .Method("Init", &LevelManager::Init)
      .Method("AddSVO", &LevelManager::AddSVO)
      .Method("GetSceneByName", &LevelManager::GetSceneByName)
      .Method("LoadLevel", &LevelManager::LoadLevel)
      .Defaults(nullptr, true)
      .Method("LoadAddLevel", &LevelManager::LoadAddLevel)
      .Method("UnLoadAddLevel", &LevelManager::UnLoadAddLevel)
      .Method("Destroy", &LevelManager::Destroy)
      .Method("ResetLoginScene", &LevelManager::ResetLoginScene)
      .StaticMethod("GetSceneName", &LevelManager::GetSceneName);
}

}  // namespace motte
