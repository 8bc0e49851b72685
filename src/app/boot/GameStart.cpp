/*
 * Drives the running game once it has been brought up: each frame refreshes the clocks, updates
 * windows, assets, scripts and the modes of play, and hands over the server's replies last. A
 * return from the background is only noted when it happens; the next frame turns it into one event
 * that says whether to reconnect. The script functions are tested before each call, because frames
 * already run while the start chain is still loading the scripts. The end of the object and the
 * end of the application both close the connection.
 */
#include "app/boot/GameStart.h"

#include "app/boot/GameManager.h"
#include "app/commands/AppFrame.h"
#include "app/commands/GameCommandBase.h"
#include "app/script/LuaManager.h"
#include "app/threading/ThreadMonoBehavior.h"
#include "host/core/Log.h"
#include "host/input/Input.h"
#include "host/render/Shader.h"
#include "host/scene/Clock.h"
#include "lib/events/EventManager.h"
#include "lib/events/GameEventType.h"
#include "lib/script/LuaRuntime.h"
#include "lib/util/TimeUtil.h"
#include "net/clock/ServerTimeManager.h"
#include "net/connection/SocketConnection.h"
#include "resources/downloads/DynamicDownManager.h"
#include "resources/install/ObbHttpManager.h"
#include "resources/loading/AssetManager.h"
#include "resources/reporting/BigDataManager.h"
#include "ui/atlases/WebUIAtlasManager.h"
#include "ui/cameras/CameraManager.h"
#include "ui/toolkit/panels/UIPanel.h"
#include "ui/windows/WinsManager.h"

namespace motte {
namespace {

void DropConnection() {
  SocketConnection::instance().ClearEvent();
  SocketConnection::instance().Disconnect(false, true, 0);
}

}  // namespace

void GameStart::QuitGame(const Value& /*param*/) const { GameManager::instance().QuitGame(); }

// BeginChain calls this too, so that the cached values are valid before the first frame.
void GameStart::RefreshTimeCaches() {
  TimeUtil::unscaledTime = Clock::unscaledTime();
  TimeUtil::timeScale = Clock::timeScale();
}

void GameStart::OnFrame() {
  static const ShaderProperty _shaderPropertyId("_RealTime");
  const float now = Clock::unscaledTime();
  // Unscaled time keeps shaders moving at a time scale of 0. At 20 seconds the vector is (1, 20,
  // 40, 60).
  Shader::globals().SetVector(_shaderPropertyId, {now / 20, now, now * 2, now * 3});
  RefreshTimeCaches();

  WinsManager::instance().Update();
  AssetManager::Update();
  if (LuaRuntime::mainUpdate) {
    // The frame time goes to the scripts in whole milliseconds with the rest cut off: 0.0333
    // seconds arrive as 33.
    LuaRuntime::mainUpdate->Call(TruncateToInt(Clock::unscaledDeltaTime() * 1000), Input::KeyWentUp(KeyCode::Escape),
                                 ServerTimeManager::instance().curTime());
  }
  ThreadMonoBehavior::StaticUpdate();
  updateSkinningPlayers();
  updateWorldMap();
  HandOverReplies();
}

void GameStart::HandOverReplies() {
  SocketConnection& connection = SocketConnection::instance();
  // Taking the value resets it, so one return is reported once. That frame sends the event instead
  // of dispatching replies; dispatching resumes with the next frame.
  const Absence absence = std::exchange(_checkSocketState, Absence::None);
  if (absence == Absence::None) return connection.DispatchResponse();

  const bool hasBacklog = connection.GetResponsesCount() >= LuaManager::socketResponseCount;
  // A long absence always asks for a reconnect, a medium one only when the waiting replies have
  // reached the limit, and a short one never does.
  const bool needReconnect = absence == Absence::Long || (absence == Absence::Medium && hasBacklog);
  EventManager::instance().SendEvent(GameEventType::ON_APPLICATION_PAUSE, {}, {false, needReconnect});
}

// The scripts come last, so what they change here reaches the passes above them in the next frame
// at the earliest.
void GameStart::OnLateFrame() {
  UIRect::StaticUpdate();
  UIPanel::StaticLateUpdate();
  WebUIAtlasManager::instance().LoopCheck();
  if (LuaRuntime::mainLateUpdate) LuaRuntime::mainLateUpdate->Call();
}

void GameStart::OnFixedStep() {
  if (LuaRuntime::mainFixUpdate) LuaRuntime::mainFixUpdate->Call();
}

void GameStart::OnPause(bool paused) {
  SocketConnection::instance().SetBackType(paused);
  if (paused) {
    EventManager::instance().SendEvent(GameEventType::ON_APPLICATION_PAUSE, {}, {true});
  } else if (_stopTime > 0) {
    // The time is stored on pausing and on resuming, and 0 means neither has happened yet, so a
    // first resume without a pause reports no absence. Paused at 100 and resumed at 160, the
    // application was away for 60 seconds. The larger limit is tested first, since a long absence
    // passes both.
    const double away = Clock::realTime() - _stopTime;
    _checkSocketState = away >= LuaManager::maxBgTimeout ? Absence::Long
                        : away >= LuaManager::bgTimeout  ? Absence::Medium
                                                         : Absence::Short;
  }
  _stopTime = Clock::realTime();
}

void GameStart::OnDestroy() {
  // StartServices kept the counter across scene loads, so it would outlive this object.
  if (fpsCounter) fpsCounter->Destroy();
  Log::Info("GameStart OnDestroy----------------------");
  ThreadMonoBehavior::DestroyThread();
  CameraManager::instance().Destroy();
  GameCommandBase::Destroy();
  AppFrame::instance().InitGame();
  DropConnection();
}

void GameStart::OnQuit() {
  GameManager::LogCleanUp("上报");
  BigDataManager::instance().StopThread();
  GameManager::instance().RestartGame();
  GameManager::LogCleanUp("Socket");
  DropConnection();
  // Sent after the connection is dropped, so its listeners can no longer count on the server.
  EventManager::instance().SendEvent(GameEventType::APPLICATION_QUIT);
  GameManager::LogCleanUp("Obb");
  ObbHttpManager::instance().StopObb();
  if (LuaManager::OPEN_DYNAMIC_DOWN) {
    GameManager::LogCleanUp("DynamicDownManager");
    DynamicDownManager::instance().StopThread();
  }
}

}  // namespace motte
