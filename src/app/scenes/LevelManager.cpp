/*
 * Moves the game from scene to scene and calls the registered scene objects around each load.
 * `LoadLevel` announces the change, loads the common assets and then the scene's own bundle, and
 * hands over to `SceneLoader`. When the scene is entered, `LevelLoadComplete` disposes the old
 * one, frees unused resources and starts the new one. Additive scenes take a shorter path without
 * the clean-up. Pending completions hang on owner objects, so dropping an owner cancels them.
 */
#include "app/scenes/LevelManager.h"

#include "host/assets/Bundle.h"
#include "host/assets/SceneLoader.h"
#include "host/core/Log.h"
#include "host/core/Text.h"
#include "host/files/Path.h"
#include "host/scene/Clock.h"
#include "lib/events/EventManager.h"
#include "lib/events/GameEventType.h"
#include "lib/logging/LogManager.h"
#include "lib/util/PredefineUtil.h"
#include "resources/bundles/CommonAssetManager.h"
#include "resources/loading/AssetManager.h"
#include "resources/reporting/BigDataType.h"
#include "ui/atlases/WebUIAtlasManager.h"
#include "ui/windows/WinsManager.h"

namespace motte {
namespace {

int64_t MillisecondsSince(int64_t ticks) { return (Clock::UtcNow().ticks - ticks) / DateTime::kTicksPerMillisecond; }

std::string FullName(std::string_view simpleName) { return std::string(simpleName).append(SceneLoader::kExtension); }

}  // namespace

// Nothing else here calls `LevelLoadComplete`; single and additive loads both come back through
// this event.
LevelManager::LevelManager() { Scenes::entered().Add({this, &LevelManager::LevelLoadComplete}); }

// The extension is added because `LoadLevel` compares this with full file names.
void LevelManager::Init() { _gameStartScene = FullName(Scenes::activeName()); }

void LevelManager::AddSVO(std::string_view name, Ref<IScene> scene) {
  if (name.empty()) return LogManager::instance().LogWarning("场景名称不能为空");
  if (_sceneMap.contains(name)) return LogManager::instance().LogWarning("已经包含场景：" + std::string(name));
  // A null scene is ignored without a warning.
  if (scene) _sceneMap.Add(name, std::move(scene));
}

Ref<IScene> LevelManager::GetSceneByName(std::string_view name) const {
  const Ref<IScene>* scene = _sceneMap.Find(name);
  return scene ? *scene : nullptr;
}

Ref<IScene> LevelManager::GetSceneBySimpleName(std::string_view simpleName) const {
  const std::string wanted = FullName(simpleName);
  // "City" must find "City.scene" even when "OldCity.scene", which contains it, comes earlier in
  // the map.
  if (Ref<IScene> exact = GetSceneByName(wanted)) return exact;
  for (const auto& [name, scene] : _sceneMap) {
    if (Text::Contains(name, wanted)) return scene;
  }
  return {};
}

std::string LevelManager::GetScenePath(std::string_view name) const {
  return (name == _gameStartScene ? "Assets/ResourcesLib/Resources/" : "Assets/ResourcesData/Scenes/") +
         std::string(name);
}

std::string LevelManager::GetSceneName(std::string_view path) { return Path::Stem(path); }

void LevelManager::BeforeDisposeScene(const std::string& name) const {
  // `curSceneName` already holds the new scene at this point, so equality means that the scene
  // replaces itself.
  if (const Ref<IScene> scene = GetSceneByName(name)) scene->BeforeDispose(curSceneName == name);
}

void LevelManager::BeforeInitScene(const std::string& name) const {
  if (const Ref<IScene> scene = GetSceneByName(name)) scene->BeforeInit(_lastSceneName == name);
}

void LevelManager::DisposeScene(const std::string& name) const {
  if (const Ref<IScene> scene = GetSceneByName(name)) scene->Dispose(curSceneName == name);
}

void LevelManager::InitScene(const std::string& name, bool isSimpleName) const {
  const Ref<IScene> scene = isSimpleName ? GetSceneBySimpleName(name) : GetSceneByName(name);
  if (scene) scene->Init(_lastSceneName == name);
}

void LevelManager::LoadLevel(const std::string& sceneName, const std::vector<std::string>& commonAssetPaths,
                             bool /*isClearSceneAsset*/) {
  if (_isSceneChange) return;
  // Going from "City.scene" to "Hill.scene" leaves the first here and the second in
  // `curSceneName`. The first change of all leaves an empty name, which no object can have.
  _lastSceneName = std::exchange(curSceneName, sceneName).value_or("");
  // The copy keeps the name steady if scene code starts another change, which would overwrite the
  // member.
  BeforeDisposeScene(std::string(_lastSceneName));
  BeforeInitScene(sceneName);
  // The start scene loads no bundles, so it goes straight to the scene loader.
  if (sceneName == _gameStartScene) return SceneLoadComplete(sceneName);

  // Set before the requests, since a completion that ran at once would otherwise clear it too
  // early.
  _isSceneChange = true;
  try {
    if (commonAssetPaths.empty() || PredefineUtil::IS_RESOURCES()) return SceneCommonAssetComplete(sceneName);
    AssetManager::LoadAssets(commonAssetPaths, {_loads.get(), [self = Handle(this), sceneName](const Value&) {
                                                  self->SceneCommonAssetComplete(sceneName);
                                                }});
  } catch (const std::exception&) {
    // A change that could not begin must not block every later one.
    _isSceneChange = false;
    throw;
  }
}

void LevelManager::SceneCommonAssetComplete(const std::string& sceneName) {
  AssetManager::LoadAsset(GetScenePath(sceneName),
                          {_loads.get(), [self = Handle(this), sceneName](const Value&, const Value&) {
                             self->SceneLoadComplete(sceneName);
                           }});
}

void LevelManager::SceneLoadComplete(const std::string& sceneName) {
  // The clock starts once the bundles are in, so the reported time leaves out their loading.
  _startTime = Clock::UtcNow().ticks;
  _isSceneChange = false;
  SceneLoader::Load(GetSceneName(sceneName), SceneMode::Single);
}

void LevelManager::LoadAddLevel(const std::string& sceneName) {
  // The entry is made before the load, so a second request for the same scene is ignored until it
  // is unloaded.
  if (_isSceneChange || !_aliveAddScene.Add(sceneName, New<Object>())) return;
  // Built before `BeforeInitScene`, because scene code there could remove the entry read here.
  const AssetCallback onLoaded{_aliveAddScene[sceneName].get(),
                               [sceneName](const Value&, const Value&) { AddSceneLoadComplete(sceneName); }};
  BeforeInitScene(sceneName);
  AssetManager::LoadAsset(GetScenePath(sceneName), onLoaded);
}

void LevelManager::AddSceneLoadComplete(const std::string& curAddScene) {
  SceneLoader::Load(GetSceneName(curAddScene), SceneMode::Additive);
}

void LevelManager::UnLoadAddLevel(const std::string& sceneName) {
  if (!_aliveAddScene.contains(sceneName)) return;
  BeforeDisposeScene(sceneName);
  SceneLoader::Unload(GetSceneName(sceneName));
  DisposeScene(sceneName);
  // Removed last, so a `LoadAddLevel` for this scene from its own dispose steps is still ignored.
  // Dropping the entry also drops a completion that is still pending.
  _aliveAddScene.Remove(sceneName);
}

void LevelManager::LevelLoadComplete(const std::string& scene, SceneMode mode) const {
  // These scenes skip every step below, whichever way they were loaded.
  if (Text::Contains(scene, "SniperScene")) return;
  if (mode == SceneMode::Additive) return InitScene(scene, true);

  // The old scene and the event's listeners let go of their assets first, so that the clean-up
  // below can free them.
  DisposeScene(std::string(_lastSceneName));
  EventManager::instance().SendEvent(GameEventType::SCENE_CHANGE_DISPOSE);

  const int64_t cleanStart = Clock::UtcNow().ticks;
  WinsManager::instance().CheckDispose(false);
  // Part of `cleanMs` as well: 30 ms for the windows and 50 ms for the rest are reported as 30 and
  // 80.
  const int64_t windowsMs = MillisecondsSince(cleanStart);
  CommonAssetManager::CheckAssetDestroy();
  Bundle::ReleaseUnusedAssets();
  WebUIAtlasManager::instance().CheckUnLoad();
  const int64_t cleanMs = MillisecondsSince(cleanStart);

  InitScene(curSceneName.value_or(""), false);
  EventManager::instance().SendEvent(
      GameEventType::UPLOAD_INFO, {},
      {BigDataType::SCENE_CHANGE_TIME, cleanMs, windowsMs, MillisecondsSince(_startTime)});
}

void LevelManager::Destroy() {
  // The names are copied because scene code may change the map during the loop.
  std::vector<std::string> names;
  for (const auto& [name, load] : _aliveAddScene) names.push_back(name);
  names.push_back(curSceneName.value_or(""));
  for (const std::string& name : names) {
    // Each step is wrapped on its own, so one failing scene does not keep the others from being
    // disposed.
    LogFailureOf([&] { BeforeDisposeScene(name); });
    LogFailureOf([&] { DisposeScene(name); });
  }

  curSceneName.reset();
  _sceneMap.clear();
  _aliveAddScene.clear();
  _isSceneChange = false;
  // Without a new owner, a load begun before this call could still complete and switch the scene.
  _loads = New<Object>();
  SceneLoader::CancelPending();
}

}  // namespace motte
