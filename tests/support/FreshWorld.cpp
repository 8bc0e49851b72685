#include "support/FreshWorld.h"

#include <filesystem>
#include <map>
#include <vector>

#include "app/boot/GameManager.h"
#include "app/commands/AppFrame.h"
#include "app/commands/GameCommandBase.h"
#include "app/scenes/LevelManager.h"
#include "app/threading/ThreadMonoBehavior.h"
#include "host/assets/Bundle.h"
#include "host/core/Log.h"
#include "host/core/Settings.h"
#include "host/core/Thread.h"
#include "host/device/Device.h"
#include "host/files/Roots.h"
#include "host/input/Input.h"
#include "host/media/sound/SoundBanks.h"
#include "host/media/sound/Sounds.h"
#include "host/physics/Physics.h"
#include "host/render/SceneLighting.h"
#include "host/render/SceneLightmaps.h"
#include "host/render/Screen.h"
#include "host/scene/FrameLoop.h"
#include "host/scene/LayerMask.h"
#include "host/scene/Scenes.h"
#include "lib/events/EventManager.h"
#include "lib/logging/LogManager.h"
#include "lib/pools/PoolManager.h"
#include "lib/script/LuaRuntime.h"
#include "lib/script/LuaSvr.h"
#include "lib/storage/PersistentRoot.h"
#include "lib/timers/vp_Timer.h"
#include "lib/util/TimeUtil.h"
#include "net/clock/ServerTimeManager.h"
#include "net/connection/SocketConnection.h"
#include "platform/PlatformManager.h"
#include "resources/bundles/AssetPackManager.h"
#include "resources/bundles/CommonAssetManager.h"
#include "resources/downloads/DynamicDownManager.h"
#include "resources/install/DecompressPackageFileManager.h"
#include "resources/install/ObbHttpManager.h"
#include "resources/install/StreamingAssetsCopyUtil.h"
#include "resources/loading/AssetManager.h"
#include "resources/localization/XLocalizationManager.h"
#include "resources/media/SoundBankManager.h"
#include "resources/paths/StreamingFileUtil.h"
#include "resources/reporting/BigDataManager.h"
#include "resources/update/ResManager.h"
#include "resources/versions/GameVersion.h"
#include "ui/atlases/WebUIAtlasManager.h"
#include "ui/cameras/CameraManager.h"
#include "ui/extended/ExtendButton.h"
#include "ui/richtext/RichLabelManager.h"
#include "ui/windows/WinsManager.h"

namespace motte::test {
namespace {

void Empty(const std::string& folder) {
  for (const auto& entry : std::filesystem::directory_iterator(folder)) std::filesystem::remove_all(entry.path());
}

/// What `EachFrame` runs, by stage.
std::map<FrameLoop::Stage, std::vector<std::function<void()>>> testWork;

}  // namespace

void FreshWorld::EachFrame(FrameLoop::Stage stage, std::function<void()> work) {
  const auto [place, isNew] = testWork.try_emplace(stage);
  if (isNew) {
    FrameLoop::Add(stage, [stage] {
      // By index, because the work may add more.
      for (size_t i = 0; i < testWork[stage].size(); ++i) testWork[stage][i]();
    });
  }
  place->second.push_back(std::move(work));
}

FreshWorld::FreshWorld() : _package(Roots::package), _persistent(Roots::persistent), _gravity(Physics::gravity()) {}

void FreshWorld::Reset() {
  for (auto& [stage, work] : testWork) work.clear();
  // What the soft restart and the boot object's destruction tear down, and the few records that a process keeps for
  // its one package.
  const auto step = [](auto work) { LogFailureOf(work); };
  step([] { WinsManager::instance().KillAllWin(); });
  step([] { LevelManager::instance().Destroy(); });
  step([] { WebUIAtlasManager::instance().DestroyAll(); });
  step([] {
    SocketConnection::instance().ClearEvent();
    SocketConnection::instance().Disconnect(false, true, 0);
  });
  step([] { DynamicDownManager::instance().StopThread(); });
  step(AssetManager::DestroyAll);
  step(LuaRuntime::DestoryLua);
  step([] { GameManager::clearWorldMap(); });
  step([] { GameManager::clearSiege(); });
  step([] { GameManager::clearSniper(); });
  ThreadMonoBehavior::DestroyThread();
  CameraManager::instance().Destroy();
  GameCommandBase::Destroy();
  AppFrame::instance().InitGame();
  ResManager::instance().Init();
  vp_Timer::CancelAll();
  vp_Timer::DestroyAll();
  EventManager::instance().Init();
  PoolManager::instance().ClearPool();
  CommonAssetManager::DestroyAll();
  ExtendButton::onPublicPressEvent = nullptr;
  GameManager::instance().ForgetStartFailure();
  DecompressPackageFileManager::instance().ForgetFileInfo();
  AssetPackManager::Forget();
  StreamingAssetsCopyUtil::ForgetPackageFiles();
  LuaSvr::loaderDelegate = nullptr;

  // The host as the process started it.
  Scenes::DestroyAll();
  SceneLightmaps::SetLightmaps({});
  SceneLightmaps::SetLightmapsMode(LightmapsMode::NonDirectional);
  SceneLighting::Reset();
  Thread::StopAll();
  // What the destroyed objects gave back on their way out.
  PoolManager::instance().ClearPool();
  Bundle::UnloadAll(true);
  Bundle::ReleaseUnusedAssets();
  Sounds::instance().Reset();
  SoundBanks::instance().Clear();
  Device::Reset();
  Screen::Reset();
  Settings::Clear();
  LayerMask::Forget();
  setenv("ALSOFT_DRIVERS", "null", 1);
  FrameLoop::Reset();

  // What a process learns once and no restart forgets. The beacon sender, made with no server in the settings, sends
  // nothing; a test that wants it renews it once it has set one. It asks the platform for the device, so it goes first.
  Renew<BigDataManager>();
  Renew<PlatformManager>();
  PlatformManager::windowsTopAnchorSize = 0;
  Renew<LogManager>();
  Renew<GameVersion>();
  Renew<ServerTimeManager>();
  Renew<RichLabelManager>();
  Renew<XLocalizationManager>();
  Renew<ObbHttpManager>();
  Renew<SoundBankManager>();
  XLocalizationTextPath::SetCurrentLgId("zh-CN");
  TimeUtil::unscaledTime = 0;
  TimeUtil::timeScale = 1;

  // Nothing stays held; one frame lets go of it and frees what the threads left to the main thread.
  Input::Deliver({.kind = InputEvent::Kind::FocusLost});
  Input::SetWantsText(false);
  Clock::Reset();
  FrameLoop::Step(0);
  Clock::Reset();
}

void FreshWorld::OnTestEnd(const testing::TestInfo& /*test*/) {
  Reset();
  Roots::package = _package;
  Roots::persistent = _persistent;
  PersistentRoot::path() = Roots::persistent;
  Physics::SetGravity(_gravity);
  // Built-in storage, as a process first finds it.
  AssetManager::SetStreamingAssets({});
  StreamingFileUtil::STREAMING_WWW_ASSETS_PATH.clear();
  StreamingFileUtil::STREAMING_FILE_ASSETS_PATH.clear();
  Empty(_package);
  Empty(_persistent);
}

}  // namespace motte::test
