#pragma once

#include "host/scene/SceneObject.h"
#include "lib/control/Hook.h"
#include "lib/events/EventData.h"

namespace motte::inline host {
class BundleManifest;
}

namespace motte {

/// The boot component, on an object of the start scene. It brings the framework up, takes the start from the loading
/// window to the scripts' "Start" (GameStartChain.cpp), and drives every frame (GameStart.cpp). A soft restart destroys
/// it, and the new one does all of that again.
class GameStart : public Component {
 public:
  void QuitGame(const Value& param) const;

  // The modes of play connect their frame passes, which run in this order after the worker's main-thread step.
  static inline Hook<void()> updateSkinningPlayers;
  static inline Hook<void()> updateWorldMap;

  // Switches that are copied to `LuaManager` for the scripts.
  bool isDebugDevelop = true;
  /// Also decides whether `fpsCounter` stays.
  bool isShowLog = true;
  bool isGuid = true;
  bool isWorldNetwork = false;
  /// An overlay of the start scene, for developers.
  Handle<SceneObject> fpsCounter;

 private:
  /// How long the application was in the background, as the next frame reports it.
  enum class Absence { None, Medium, Long, Short };

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnLateFrame() override;
  void OnFixedStep() override;
  void OnPause(bool paused) override;
  void OnDestroy() override;
  void OnQuit() override;

  static void RefreshTimeCaches();
  void HandOverReplies();

  void StartServices();
  void BeginChain();
  // The links of the chain, each the completion of the one before.
  void OnInitStartGameProgress(const Value& pSelf, std::string_view type, const Values& parms);
  void LoadManifest();
  void OnLoadManifest(Ref<BundleManifest> am);
  void DecompressPackageCall();
  void OnInitLua();
  void OnStartGameLuaMain(const Value& pSelf, std::string_view type, const Values& parms);
  void StartScripts();
  static void InitLanguage();

  Ref<EventData> _initGameStartProgressData;
  Ref<EventData> _startGameLuaMainData;
  /// While the entry script runs there is no main table, so a "START_GAME_LUA_MAIN" has to wait.
  bool _isRunningEntryScript = false;
  bool _areScriptsReady = false;
  /// The expansion-file manager has taken the start over.
  bool _isLoadObb = false;
  /// The real time of the last pause or resume, in seconds.
  double _stopTime = 0;
  Absence _checkSocketState = Absence::None;
};

}  // namespace motte
