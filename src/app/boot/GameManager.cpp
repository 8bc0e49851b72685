/*
 * Restarts the game inside its own process and wipes the installed resources when they need
 * repair. A soft restart passes through three stages: RestartGame shows the overlay and creates a
 * runner object, a routine on that runner polls until no bundle is loading, and the teardown then
 * takes the framework apart in a fixed order. The flag _restaring, the runner's handle and
 * _useTime are the state these stages share. The manager is a singleton that outlives the restart,
 * so the next boot component finds the same overlay handles and restart count.
 */
#include "app/boot/GameManager.h"

#include <fmt/format.h>

#include "app/scenes/LevelManager.h"
#include "app/script/LuaManager.h"
#include "host/core/Error.h"
#include "host/core/Log.h"
#include "host/core/Settings.h"
#include "host/core/Text.h"
#include "host/files/Files.h"
#include "host/scene/FrameLoop.h"
#include "lib/events/EventManager.h"
#include "lib/events/GameEventType.h"
#include "lib/pools/PoolManager.h"
#include "lib/script/GameGlobalData.h"
#include "lib/timers/vp_Timer.h"
#include "net/connection/SocketConnection.h"
#include "platform/bridges/AndroidBright.h"
#include "resources/bundles/CommonAssetManager.h"
#include "resources/downloads/DecompressionAndWriteFileUtil.h"
#include "resources/downloads/DynamicDownManager.h"
#include "resources/install/DecompressPackage.h"
#include "resources/loading/AssetManager.h"
#include "resources/paths/PathData.h"
#include "resources/paths/PersistentFileUtil.h"
#include "resources/reporting/CrashReporter.h"
#include "resources/update/ResManager.h"
#include "resources/versions/GameVersion.h"
#include "ui/atlases/WebUIAtlasManager.h"
#include "ui/extended/ExtendButton.h"
#include "ui/richtext/RichLabelManager.h"
#include "ui/windows/WinsManager.h"
#include "ui/windows/WinsPreFabType.h"

namespace motte {
namespace {

// In seconds.
constexpr float kFirstCheck = 0.2F, kCheckInterval = 0.3F, kLongestWait = 10;

Handle<SceneObject> ChildOf(const SceneObject& parent, std::string_view name) {
  const Handle<Transform> child = parent.transform().Find(name);
  return child ? &child->sceneObject() : nullptr;
}

// Takes the handle by reference, so that the member itself ends up empty and a second teardown
// skips the Destroy.
void DestroyAndForget(Handle<SceneObject>& object) {
  if (object) object->Destroy();
  object = nullptr;
}

}  // namespace

void GameManager::LogCleanUp(std::string_view subject) {
  Log::Info(fmt::format("{}数据资源清理----------------------", subject));
}

// The flag is cleared before the early return, so each new start clears it even though the overlay
// was found long ago. Without an overlay in the scene both handles stay empty, and showing or
// hiding it does nothing.
void GameManager::InitRestartObject() {
  _restaring = false;
  if (_restartObject) return;
  const Handle<SceneObject> overlay = SceneObject::Find("ResetGameObject_System");
  if (!overlay) return;
  _restartObject = ChildOf(*overlay, "ChildGameObject");
  _restartCamera = ChildOf(*overlay, "ResetGameObject_System_Camera");
  overlay->KeepAcrossLoads();
}

void GameManager::SetOverlayShown(bool shown) const {
  ReadyRestartGame(shown);
  if (_restartObject) _restartObject->SetActive(shown);
}

// Not to be confused with the overload without a parameter, which is the teardown.
void GameManager::ReadyRestartGame(bool b) const {
  if (_restartCamera) _restartCamera->SetActive(b);
}

// Repeated calls are dropped until the teardown begins or a new start clears the flag. The number
// reported is the one before the increment: 1 for the first restart, 2 for the second.
void GameManager::RestartGame() {
  if (std::exchange(_restaring, true)) return;
  CrashReporter::SetSceneData("RestartGame", std::to_string(_restartTime++));
  // Also gives a wait that is already under way its full time again.
  _useTime = 0;
  ShowRestartObject();
  Log::Info("重启游戏-----------------------------------------------");
  // A wait that is under way, after the scripts have found the overlay again, serves this restart too.
  if (_restartRunner) return;

  // The wait is a routine on real time, so that neither a time scale of 0 nor cancelling every timer can stop it.
  _restartRunner = SceneObject::Create("RestartGame");
  _restartRunner->KeepAcrossLoads();
  _restartRunner->transform().StartRoutine(CheckCanRestartGame(this));
}

// A static coroutine with the manager as a parameter: its frame keeps a copy of the Ref across the
// waits, where a member coroutine would keep only the bare pointer.
Routine GameManager::CheckCanRestartGame(Ref<GameManager> self) {
  float wait = kFirstCheck;
  do {
    co_await Wait::RealSeconds(std::exchange(wait, kCheckInterval));
    // Counts 0.3 for each check, the shorter first one included. A bundle that never finishes
    // therefore ends the loop at the 34th check, with 10.2 counted and about 10.1 seconds waited.
    self->_useTime += kCheckInterval;
  } while (AssetManager::GetAssetBundleLoadingCount() > 0 && self->_useTime <= kLongestWait);
  // No hook or tween may run on what is torn down, or leave something behind for the next start.
  co_await Wait::EndOfFrame();
  // The handle is emptied before the teardown, so that a restart requested by one of its steps
  // gets a runner of its own instead of relying on this finished wait.
  std::exchange(self->_restartRunner, {})->Destroy();
  self->ReadyRestartGame();
}

void GameManager::ReadyRestartGame() {
  const std::string waited = NumberText::Of(_useTime);
  Log::Info("等待资源耗时:" + waited);
  CrashReporter::SetSceneData("RestartGameTime", waited);
  // Cleared before the first step, so from here on RestartGame accepts a new request.
  _restaring = false;
  ForgetStartFailure();

  // A step that fails must not leave the game half torn down.
  const auto step = [](std::string_view subject, auto work) {
    // An empty subject runs the step without a log line.
    if (!subject.empty()) LogCleanUp(subject);
    LogFailureOf(work);
  };
  // Listeners hear of the restart first, while windows, level, pools and bundles are still there.
  step({}, [] { EventManager::instance().SendEvent(GameEventType::APPLICATION_RESTART); });
  ExtendButton::onPublicPressEvent = nullptr;
  step("WebUIAtlasManager", [] { WebUIAtlasManager::instance().DestroyAll(); });
  step("WinsManager", [] { WinsManager::instance().KillAllWin(); });
  step("LevelManager", [] { LevelManager::instance().Destroy(); });
  // A file that is still being written must not start the next download on a boot object that is gone.
  ResManager::instance().Init();
  // Both objects were kept across scene loads, so loading the start scene would not remove them.
  // Destroying the first one leads to GameStart::OnDestroy, which ends the worker thread and drops
  // the connection.
  DestroyAndForget(gameStart);
  DestroyAndForget(uiRoot);
  vp_Timer::CancelAll();
  vp_Timer::DestroyAll();
  EventManager::instance().Init();
  PoolManager::instance().ClearPool();
  CommonAssetManager::DestroyAll();
  step("AssetManager", AssetManager::DestroyAll);
  step({}, [] { LevelManager::instance().ResetLoginScene(); });
  step({}, [] { clearWorldMap(); });
  step({}, [] { clearSiege(); });
  step({}, [] { clearSniper(); });
  step({}, [] { SocketConnection::instance().Disconnect(false, true, 0); });
  if (LuaManager::OPEN_DYNAMIC_DOWN) DynamicDownManager::instance().StopThread();
  RichLabelManager::intance().ClearAll();
  if (AssetManager::gameStartMono) AssetManager::gameStartMono->StopAllRoutines();
}

void GameManager::DllUpdateRestartGame() const {
  constexpr int kDelayMilliseconds = 500;
  Log::Info("重启应用-----------------------------------------------");
  // Without the device bridge nothing restarts, and only the log line above remains.
  if (AndroidBright::instance) CallIfPresent(AndroidBright::instance->androidCall, "DoRestart", kDelayMilliseconds);
}

void GameManager::ShowErrorAndRefresh(std::string_view errorTips) {
  vp_Timer::CancelAll();
  WinsManager::instance().CloseWin(std::string(WinsPreFabType::WAITINGPANEL), true);
  // Until the player confirms, the game stays up with its timers cancelled. RestartGame does not
  // need them, because its wait is a routine.
  const Callback<void(const Value&)> confirm{this, [this](const Value&) { RestartGame(); }};
  GameGlobalData::instance().callLuaFun("ConfirmBoxPanelManager", "OpenNoClose", errorTips, nullptr, confirm, true);
}

void GameManager::QuitGame() const {
  Log::Info("关闭游戏-----------------------------------------------");
  // Where there is no device bridge, the frame loop is ended instead.
  AndroidBright::instance ? AndroidBright::instance->QuitGame() : FrameLoop::Quit();
}

void GameManager::BtnFixGame() const { PersistentFileUtil::WriteTextFile(PathData::URL_FIXGAME_FILE, "fixgame"); }

void GameManager::FixGame(bool restart) {
  Log::Info("执行 FixGame");
  // Comes before the first deletion, so that file work still queued does not put files back into a
  // folder that has just been removed.
  DecompressionAndWriteFileUtil::Drain();
  // The records go first, so that a repair that is cut short cannot leave them vouching for deleted files.
  for (const std::string_view record : {GameVersion::VERSION_TIME_NAME, GameVersion::VERSION_NAME}) {
    PersistentFileUtil::DeleteFile(PathData::InBundleFolder(record));
  }
  try {
    for (const std::string_view folder :
         {PathData::URL_UNCOMPRESS_ASSET, PathData::URL_COMPRESS_ASSET, PathData::URL_CUSTOM_ASSET}) {
      // The first folder that cannot be removed ends the loop and leaves the later ones in place.
      // The failure is only logged, and the steps after it, the restart included, still run.
      Files::RemoveFolder(PersistentFileUtil::GetPersistentFilePath(folder));
    }
  } catch (const std::exception& failure) {
    Log::Info("FixGame:" + MessageAndTrace(failure));
  }
  PersistentFileUtil::InitDirectory();
  DecompressPackage::DelAllCopyFile();
  if (restart) RestartGame();
}

void GameManager::ClearAllCache() const { PersistentFileUtil::DeleteFile(PathData::URL_UNCOMPRESS_ASSET); }

void GameManager::ReportStartFailure(std::string_view reason) {
  // The first reason wins, because later failures often follow from it. Line breaks become spaces,
  // so "a\nb" is kept as "a b", on one line.
  if (!_startFailure) _startFailure = Text::Replace(reason, "\n", " ");
  if (Settings::Flag(Settings::kHeadless, false)) FrameLoop::Quit(1);
}

}  // namespace motte
