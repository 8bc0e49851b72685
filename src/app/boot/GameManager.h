#pragma once

#include <optional>

#include "host/scene/Routine.h"
#include "host/scene/SceneObject.h"
#include "lib/control/Hook.h"

namespace motte {

/// What concerns the whole game: the soft restart inside this process, the hard one through the device, the repair of
/// the installed resources, and quitting. Main thread only.
class GameManager : public Object {
 public:
  static GameManager& instance() { return Singleton<GameManager>(); }
  /// The log line that tells which part of the framework is being torn down.
  static void LogCleanUp(std::string_view subject);
  /// Empties the world map's atlas descriptions, sprites and cells; the world map connects it.
  static inline Hook<void()> clearWorldMap;
  /// Ends a siege battle under way and forgets the scripts' part in it; the siege connects it.
  static inline Hook<void()> clearSiege;
  /// Destroys what the sniper mode keeps across scene loads and forgets its scripts' values; the mode connects it.
  static inline Hook<void()> clearSniper;

  /// Finds the overlay that covers a soft restart, the first time, and keeps it across scene loads.
  void InitRestartObject();
  void ShowRestartObject() const { SetOverlayShown(true); }
  void HideRestartObject() const { SetOverlayShown(false); }
  /// Shows or hides only the overlay's camera.
  void ReadyRestartGame(bool b) const;

  /// Waits until no bundle is loading, for ten seconds at most, tears the framework down and loads the start scene.
  /// Does nothing while a restart is waiting.
  void RestartGame();
  /// Asks the device to start the application anew.
  void DllUpdateRestartGame() const;
  /// Cancels every timer, and has the scripts show a prompt whose confirmation restarts.
  void ShowErrorAndRefresh(std::string_view errorTips);
  void QuitGame() const;

  /// Leaves the marker that makes the next start wipe the installed resources.
  void BtnFixGame() const;
  /// Wipes them now.
  void FixGame(bool restart = true);
  /// Deletes the installed bundles.
  void ClearAllCache() const;

  /// Call it when the start cannot go on without the player. A headless run has nobody to answer an alert, so it ends.
  void ReportStartFailure(std::string_view reason);
  /// The first such reason since the last restart. A run that ends with one has failed.
  const std::optional<std::string>& startFailure() const { return _startFailure; }
  void ForgetStartFailure() { _startFailure.reset(); }

  Handle<SceneObject> gameStart;
  Handle<SceneObject> uiRoot;

 private:
  void SetOverlayShown(bool shown) const;
  static Routine CheckCanRestartGame(Ref<GameManager> self);
  /// The teardown.
  void ReadyRestartGame();

  Handle<SceneObject> _restartObject;
  Handle<SceneObject> _restartCamera;
  /// Runs the wait of the restart.
  Handle<SceneObject> _restartRunner;
  bool _restaring = false;
  /// How long the restart has waited, in seconds.
  float _useTime = 0;
  /// The number of the next soft restart.
  int _restartTime = 1;
  std::optional<std::string> _startFailure;
};

}  // namespace motte
