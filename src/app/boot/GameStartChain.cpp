/*
 * Brings the game from a bare start scene to the scripts' "Start" function, as a chain of links
 * that each begin when the one before reports back. The services and the boot objects come first;
 * then an event sets off the asset packs, the manifests, the unpacking and the Lua runtime. The
 * entry script and the START_GAME_LUA_MAIN event may finish in either order, and two flags make
 * the last link wait for both. A failure in a guarded link is offered to the player as a repair,
 * while a headless run ends with exit code 1.
 */
#include <fmt/format.h>

#include "app/boot/GameManager.h"
#include "app/boot/GameStart.h"
#include "app/commands/CommandRegister.h"
#include "app/scenes/LevelManager.h"
#include "app/script/FormulaRule.h"
#include "app/script/LuaManager.h"
#include "host/assets/BuiltinResources.h"
#include "host/assets/BundleManifest.h"
#include "host/core/Error.h"
#include "host/core/Log.h"
#include "host/core/Settings.h"
#include "host/device/DeviceInfo.h"
#include "host/render/Screen.h"
#include "host/scene/FrameLoop.h"
#include "lib/events/EventManager.h"
#include "lib/events/GameEventType.h"
#include "lib/logging/LogManager.h"
#include "lib/pools/PoolManager.h"
#include "lib/script/GameGlobalData.h"
#include "lib/script/LuaRuntime.h"
#include "lib/storage/LocalData.h"
#include "lib/util/PredefineUtil.h"
#include "net/clock/ServerTimeManager.h"
#include "platform/PlatformManager.h"
#include "resources/bundles/AssetPackManager.h"
#include "resources/install/DecompressPackage.h"
#include "resources/install/ObbHttpManager.h"
#include "resources/loading/AssetManager.h"
#include "resources/localization/XLocalizationManager.h"
#include "resources/paths/PathData.h"
#include "resources/paths/PersistentFileUtil.h"
#include "resources/paths/StreamingFileUtil.h"
#include "resources/reporting/BigDataManager.h"
#include "resources/reporting/CrashReporter.h"
#include "resources/update/ResManager.h"
#include "resources/versions/GameVersion.h"
#include "ui/cameras/CameraManager.h"
#include "ui/windows/GameAlert.h"
#include "ui/windows/LayerManager.h"
#include "ui/windows/WinsManager.h"

namespace motte {
namespace {

constexpr int kFrameRate = 30;

// The numbers rise from 0 to 3 along the chain. The loading window and the manifests share 0 and
// differ by name.
void SendBeacon(int progress, std::string_view name) {
  BigDataManager::instance().SendSetupRegisterData(progress, name);
}

void ReportProgress(int type, float value, float share, bool isPreReady) {
  EventManager::instance().SendEvent(GameEventType::UPDATE_GAME_START_PROGRESS, {}, {type, value, share, isPreReady});
}

// A stored choice wins over the device's language. Only the device's "Chinese" becomes
// "ChineseSimplified"; a stored value is not mapped. "Unknown", from either source, gives way to
// the platform's answer.
std::string ChosenLanguage() {
  std::string language = LocalData::instance().GetData("LocalLanguageKey").ToString();
  if (language.empty()) {
    language = DeviceInfo::systemLanguage();
    if (language == "Chinese") language = "ChineseSimplified";
  }
  return language == "Unknown" ? PlatformManager::instance().getLanguage() : language;
}

// The lookup runs in the scripts, so it works only after the entry script has loaded them. Callers
// must expect null when no row has this language.
Ref<LuaTable> LanguageRow(std::string_view language) {
  return FromValue<Ref<LuaTable>>(GameGlobalData::instance().callLuaFun(
      "BaseDataManager", "getSingleBaseDataByAttr", "LanguageChange", Hashtable::Of({{"language", language}}), false));
}

void OfferRepair(std::string_view reason) {
  // Comes before the alert, because a headless run asks the frame loop to quit here.
  GameManager::instance().ReportStartFailure(reason);
  XLocalizationManager& texts = XLocalizationManager::instance();
  GameAlert::CallAlertWindow(fmt::format("{}\n\n{}", reason, texts.GetResourcesLanguage("loading9")),
                             texts.GetResourcesLanguage("loading5"), [](const Value&) {
                               // The marker must be on disk before the restart is requested, since
                               // it is the next start that acts on it.
                               GameManager::instance().BtnFixGame();
                               GameManager::instance().DllUpdateRestartGame();
                             });
}

/// Runs a link of the chain.
void OrOfferRepair(const std::function<void()>& link) {
  // Covers only what runs during this call. A completion that is invoked later runs outside the
  // try block and needs a guard of its own. The exception stops here, so the caller carries on.
  try {
    link();
  } catch (const std::exception& failure) {
    Log::Exception(failure);
    OfferRepair(failure.what());
  }
}

/// Headless, nobody would see the loading window wait for ever: a start that fails ends the run, with the first line of
/// its error.
void StartOrEndTheRun(LuaFunction& start) {
  try {
    start.CallOrThrow();
  } catch (const std::exception& failure) {
    Log::Exception(failure);
    // Without a line break, find returns npos and substr keeps the whole message; "boom\ntrace"
    // becomes "boom". The view points into the exception and is used only while that is alive.
    const std::string_view message = failure.what();
    GameManager::instance().ReportStartFailure(message.substr(0, message.find('\n')));
  }
}

}  // namespace

void GameStart::OnCreate() {
  try {
    StartServices();
    _isLoadObb = ObbHttpManager::instance().NeedLoadObb(this);
    // The expansion-file manager was given this object and now owns the start. BeginChain is
    // skipped, and OnFirstFrame opens no window either.
    if (_isLoadObb) return;
    ObbHttpManager::instance().CloseObbDown();
    BeginChain();
  } catch (const std::exception& failure) {
    // Without the services there is no alert to show.
    GameManager::instance().ReportStartFailure(failure.what());
    // ReportStartFailure quits only in a headless run; this line ends the others as well.
    FrameLoop::Quit(1);
    throw;
  }
}

// Runs on every start, including those after a soft restart, when singletons and statics still
// hold what the previous run left. The paths are set up before the local data and the resource
// manager that come after them.
void GameStart::StartServices() {
  PlatformManager::instance().InitPlatformInfo();
  StreamingFileUtil::InitStreamPath();
  PersistentFileUtil::InitPersistentPath();
  LocalData::instance().InitData();
  LuaRuntime::DestoryLua();
  ResManager::instance().Init();
  PathData::Init();
  // The teardown of a soft restart stops the routines of the component stored here.
  AssetManager::gameStartMono = this;
  PoolManager::instance().ClearPool();
  GameManager::instance().InitRestartObject();

  LuaManager::isDebugDevelop = isDebugDevelop;
  LuaManager::isShowLog = isShowLog;
  LuaManager::isGuid = isGuid;
  LuaManager::isWorldNetwork = isWorldNetwork;

  FrameLoop::SetTargetFrameRate(kFrameRate);
  CameraManager::instance().init();
  ServerTimeManager::instance().InitTime();
  LevelManager::instance().Init();
  Screen::SetNeverSleeps(true);
  // Either kept, in which case OnDestroy has to remove it, or destroyed at once.
  if (fpsCounter) isShowLog ? fpsCounter->KeepAcrossLoads() : fpsCounter->Destroy();
}

void GameStart::BeginChain() {
  // Has to come before the crash reporter, which is given the version read from it.
  GameVersion::instance().InitGameVersionConfig(false);
  CrashReporter::Start({.version = GameVersion::instance().curVersionTime(),
                        .user = PlatformManager::instance().getHardWareUniqueCode()});
  CrashReporter::SetSceneData("Appversion", DeviceInfo::appVersion());

  GameManager& game = GameManager::instance();
  // Handing both objects to the manager lets the teardown destroy them; once kept across loads,
  // they would otherwise survive it and meet their successors in the new start scene.
  game.gameStart = sceneObject();
  game.uiRoot = SceneObject::Find("UI Root");
  // Ends up in the catch block of OnCreate, so a scene without this object ends the run.
  if (!game.uiRoot) throw Error("The start scene has no object named UI Root");
  game.gameStart->KeepAcrossLoads();
  game.uiRoot->KeepAcrossLoads();

  RefreshTimeCaches();
  LayerManager::instance().init();
  PlatformManager::instance().Init();
  GameGlobalData::instance().isInitGame = true;
  LuaManager::startupTime = static_cast<float>(Clock::realTime());
  // The chain pauses here until the event arrives. Registering last means that the services, the
  // layers and the platform are ready when it does.
  _initGameStartProgressData = EventManager::instance().AddHandler(GameEventType::INIT_GAME_START_PROGRESS,
                                                                   {this, &GameStart::OnInitStartGameProgress});
}

void GameStart::OnFirstFrame() {
  if (_isLoadObb) return;
  OrOfferRepair([] {
    const std::string path = "UI/GameStart/GameStartContent";
    // The window comes from the built-in resources, because no bundle manifest has been loaded
    // yet. The window manager gets the same path with ".prefab" added.
    const Handle<SceneObject> window = SceneObject::Instantiate(*BuiltinResources::LoadTemplate(path));
    WinsManager::instance().RealyOpenWin(window, path + ".prefab", LayerManager::instance().MENU, {}, {});
    SendBeacon(0, "启动初始化");
  });
}

void GameStart::OnInitStartGameProgress(const Value& /*pSelf*/, std::string_view type, const Values& /*parms*/) {
  SendBeacon(0, "启动初始化");
  // Makes the link run once: a second event of this type would otherwise start the chain again.
  EventManager::instance().DelHandler(type, _initGameStartProgressData);
  ReportProgress(1, 0.1F, 0.1F, true);
  OrOfferRepair([this] { AssetPackManager::Init({this, &GameStart::LoadManifest}); });
}

void GameStart::LoadManifest() {
  SendBeacon(0, "启动初始化-加载manifest资源");
  AssetManager::LoadAllManifest({this, &GameStart::OnLoadManifest});
}

// The manifest passed in is not used; the call only signals that loading is over.
void GameStart::OnLoadManifest(Ref<BundleManifest> /*am*/) {
  SceneObject::Create("DecompressPackage")
      ->AddComponent<DecompressPackage>()
      ->DoDecompress({this, &GameStart::DecompressPackageCall});
}

void GameStart::DecompressPackageCall() {
  const GameVersion& version = GameVersion::instance();
  if (!PredefineUtil::IS_RESOURCES() && version.IsNewApp()) {
    // Written only after the unpacking has reported back, so one that is cut short leaves no new
    // record. FixGame deletes this same file to withdraw the record.
    PersistentFileUtil::WriteTextFile(PathData::InBundleFolder(GameVersion::VERSION_TIME_NAME),
                                      version.resVersionTime());
  }
  SendBeacon(1, "初始化Lua");
  LuaRuntime::InitLua({this, &GameStart::OnInitLua});
}

void GameStart::OnInitLua() {
  // Must precede the entry script, which may send the event while it is still running.
  _startGameLuaMainData =
      EventManager::instance().AddHandler(GameEventType::START_GAME_LUA_MAIN, {this, &GameStart::OnStartGameLuaMain});
  OrOfferRepair([this] {
    _isRunningEntryScript = true;
    const Value result = Ref(LuaRuntime::luaSvr)->StartOrThrow("LuaScript/GameLuaMain.lua");
    // When the script throws, this line is skipped and the flag stays set, so a late event does
    // not start scripts that have no main table.
    _isRunningEntryScript = false;
    // A script that returns 5 fails here. One that returns nothing passes, and fails in
    // StartScripts, which needs the table.
    if (!result.isNone() && !result.As<LuaTable>()) {
      throw Error("The entry script's main must return a table, not " + result.Describe());
    }
    LuaRuntime::mainTable = result.As<LuaTable>();
    PlatformManager::instance().InitNotchScreen();
    // The event came while the script was running and was only noted. If it has not come yet, its
    // handler starts the scripts later.
    if (_areScriptsReady) StartScripts();
  });
}

void GameStart::OnStartGameLuaMain(const Value& /*pSelf*/, std::string_view type, const Values& /*parms*/) {
  // Removes the handler and empties the member in one step, so the scripts are started once.
  EventManager::instance().DelHandler(type, std::exchange(_startGameLuaMainData, {}));
  _areScriptsReady = true;
  if (_isRunningEntryScript) return;
  // An event calls this outside any guarded link, so it offers the repair itself and then passes
  // the exception on to the sender.
  try {
    StartScripts();
  } catch (const std::exception& failure) {
    OfferRepair(failure.what());
    throw;
  }
}

void GameStart::StartScripts() {
  SendBeacon(2, "初始化语言以及其他必要信息");
  // Has to come before the language is set, because the language row is looked up through the
  // scripts.
  GameGlobalData::instance().initLuaData();
  InitLanguage();

  const Ref<LuaTable> mainTable = LuaRuntime::mainTable;
  if (!mainTable) throw Error("The entry script's main returned no table");
  LuaRuntime::CacheMainFunctions();
  CommandRegister::Register();
  FormulaRule::instance().init(mainTable->GetFunction("FormulaByString"));
  // Type 1 stood at 0.1 since the chain was set off and is now reported complete; type 2 goes
  // straight to 1.
  ReportProgress(1, 1, 0.1F, false);
  ReportProgress(2, 1, 0.4F, false);

  SendBeacon(3, "执行Lua业务流程");
  const Ref<LuaFunction> start = mainTable->GetFunction("Start");
  if (!start) throw Error("The main table has no function Start");
  // Nobody can answer an alert here, so an error in "Start" has to arrive as an exception that
  // ends the run.
  if (Settings::Flag(Settings::kHeadless, false)) return StartOrEndTheRun(*start);
  start->Call();
}

void GameStart::InitLanguage() {
  std::string language = ChosenLanguage();
  Ref<LuaTable> row = LanguageRow(language);
  // The assignment also replaces the name, so the warning below names "English" and not the
  // language first asked for. If that row is missing too, "en" is used.
  if (!row) row = LanguageRow(language = "English");
  if (!row) {
    LogManager::instance().LogWarning("languagetable is null == " + language);
    LogManager::instance().WriteLog(true);
  }
  XLocalizationManager::instance().ChangeLg(row ? row->Get("dataName").ToString() : "en");
  // Sent after the language change, so that listeners can already read their texts in the chosen
  // language.
  EventManager::instance().SendEvent(GameEventType::START_GAME_START_PROGRESS_TIPS);
}

}  // namespace motte
