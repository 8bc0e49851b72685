#pragma once

#include "host/core/Callback.h"
#include "host/scene/Scenes.h"

namespace motte {

/// Enters the sniper mode: loads its scene and tells the scripts when a sniper scene is there. The scripts reach it as
/// `ExtendFunction.LoadSniperScene`. Main thread only.
class SniperSceneLoading {
 public:
  /// Keeps `func`, in place of an earlier one, loads the scene in place of the open ones, and waits for a scene whose
  /// name holds "SniperScene". Calls before that one has come wait with the latest function, which then runs once.
  static void LoadSniperScene(const std::string& sceneName, const Action& func);
  /// For every scene that finishes loading: on a sniper scene, calls the kept function and stops waiting.
  static void SceneLoaded(const std::string& scene, SceneMode mode);
  /// Whether a sniper scene is awaited.
  static bool isWaiting() { return static_cast<bool>(_subscription); }
  /// Stops waiting and drops the function. The soft restart calls it, since the function is the scripts'.
  static void Forget();

  static inline Action sceneLoadedFunc;

 private:
  /// Holds the subscription to the loaded scenes: it ends when this goes.
  static inline Ref<Object> _subscription;
};

}  // namespace motte
