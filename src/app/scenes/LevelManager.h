#pragma once

#include <optional>

#include "app/scenes/IScene.h"
#include "host/core/OrderedMap.h"
#include "host/scene/Scenes.h"

namespace motte {

/// Switches between the game's scenes, and takes the registered scene objects through each change. A scene's name is
/// its file's, with the extension: "City.scene". Main thread only.
class LevelManager : public Object {
 public:
  static LevelManager& instance() { return Singleton<LevelManager>(); }
  LevelManager();

  /// Takes the active scene as the start scene.
  void Init();

  /// The first object of a name stays.
  void AddSVO(std::string_view name, Ref<IScene> scene);
  Ref<IScene> GetSceneByName(std::string_view name) const;
  /// By the name without its extension. Failing that, the first object whose name merely contains it.
  Ref<IScene> GetSceneBySimpleName(std::string_view simpleName) const;
  Ref<IScene> curScene() const { return GetSceneByName(curSceneName.value_or("")); }

  /// Replaces the current scene, once the common assets have loaded. Ignored while another change loads its bundles.
  void LoadLevel(const std::string& sceneName, const std::vector<std::string>& commonAssetPaths = {},
                 bool isClearSceneAsset = true);
  /// Loads a scene beside the current one.
  void LoadAddLevel(const std::string& sceneName);
  void UnLoadAddLevel(const std::string& sceneName);
  void ResetLoginScene() { LoadLevel(_gameStartScene); }
  /// Disposes every scene, and forgets the registrations and the loads under way.
  void Destroy();

  std::string GetScenePath(std::string_view name) const;
  /// The file's name without its extension.
  static std::string GetSceneName(std::string_view path);

  std::optional<std::string> curSceneName;

 private:
  void BeforeDisposeScene(const std::string& name) const;
  void BeforeInitScene(const std::string& name) const;
  void DisposeScene(const std::string& name) const;
  void InitScene(const std::string& name, bool isSimpleName) const;

  void SceneCommonAssetComplete(const std::string& sceneName);
  void SceneLoadComplete(const std::string& sceneName);
  static void AddSceneLoadComplete(const std::string& curAddScene);
  void LevelLoadComplete(const std::string& scene, SceneMode mode) const;

  OrderedMap<std::string, Ref<IScene>> _sceneMap;
  /// The scenes that were added and not yet unloaded, each with the owner of its load's completion.
  OrderedMap<std::string, Ref<Object>> _aliveAddScene;
  std::string _lastSceneName;
  std::string _gameStartScene;
  /// True while a change loads its bundles.
  bool _isSceneChange = false;
  /// Owns the completions of the change under way, so that replacing it drops them.
  Ref<Object> _loads = New<Object>();
  /// When the last change was handed to the scene loader, in ticks.
  int64_t _startTime = 0;
};

}  // namespace motte
