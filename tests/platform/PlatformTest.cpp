/*
 * Runs the platform layer on the desktop, where DeviceObject classes play the native side and
 * Settings supplies the device's values. Calls go from PlatformManager to a bridge and on to the
 * device object; answers return as values, callbacks or bus events. Tests replace or remove the
 * classes before Start(), which creates the bridges. Events and background reads need frames or
 * waiting before their results can be checked.
 */
#include <fmt/format.h>

#include "host/core/Settings.h"
#include "host/device/Clipboard.h"
#include "host/device/Device.h"
#include "host/files/Files.h"
#include "host/files/Roots.h"
#include "host/render/Screen.h"
#include "host/scene/FrameLoop.h"
#include "host/scene/Scenes.h"
#include "lib/events/EventManager.h"
#include "lib/json/JSON.h"
#include "net/ping/PingManager.h"
#include "platform/PlatformManager.h"
#include "platform/bridges/AndroidBright.h"
#include "platform/bridges/IosBright.h"
#include "support/Script.h"
#include "support/Testing.h"
#include "ui/toolkit/controls/UIInput.h"
#include "ui/toolkit/panels/UIRoot.h"

namespace motte::test {
namespace {

// Gives the app a fixed identity and collects bus events in `heard`. Start() is left to the tests
// because several have to prepare packaged files or device classes first.
class PlatformTest : public Test {
 protected:
  PlatformTest() {
    Settings::Set("app.name", "demo");
    Settings::Set("app.version", "1.2.0");
    Settings::Set("app.versionCode", "45");
  }

  // May be called again within a test; the second call returns the same bridge. InitPlatformInfo
  // comes before Init here, and the instance is read after both.
  AndroidBright& Start() {
    platform.InitPlatformInfo();
    platform.Init();
    return *AndroidBright::instance;
  }

  /// Notes "EVENT(name,data)" in `heard` for the events that reach a handler tied to `instance`.
  void Listen(const Value& instance, std::initializer_list<std::string_view> eventTypes) {
    for (const std::string_view eventType : eventTypes) {
      const auto note = [this](const Value&, std::string_view type, const Values& args) {
        heard.push_back(fmt::format("{}({},{})", type, args.at(0).AsText(), args.at(1).AsText()));
      };
      EventManager::instance().AddHandler(eventType, note, instance);
    }
  }

  static void Package(const std::string& name, std::string_view bytes) {
    // Names are not checked, so "../secret" lands outside the assets folder; tests use that to
    // probe the path checks.
    Files::Write(Roots::package + "/assets/" + name, bytes);
  }

  // Starts a copy and runs frames until its result event arrives, then returns the parsed answer.
  // The reference is null if the event never comes.
  static Ref<JSONNode> Copy(const std::string& name, const std::string& target) {
    Ref<JSONNode> result;
    const auto token = EventManager::instance().AddHandler(
        "WRITE_FILE_FROM_STEAMINGASSEET",
        [&](const Value&, std::string_view, const Values& args) { result = JSON::Parse(args.at(1).AsText()); });
    AndroidBright::instance->CopyFileByStreamingAsset(name, target, -1);
    EXPECT_TRUE(RunUntil([&] { return static_cast<bool>(result); }));
    // The handler refers to the local `result`, so it has to be taken off the bus before this
    // function returns.
    token->Clear();
    return result;
  }

  PlatformManager& platform = PlatformManager::instance();
  std::vector<std::string> heard;
};

TEST_F(PlatformTest, TheBridgesAreMadeOnceAndOutliveTheScene) {
  const Handle<AndroidBright> first = Start();
  // Counted after the first start, so the later comparison shows both that the scene change
  // removed none of these objects and that a second start added none.
  const size_t objectCount = Scenes::roots().size();
  Scenes::Enter("Next", SceneMode::Single, {});
  RunFrames();
  EXPECT_EQ(&Start(), first.get());
  EXPECT_EQ(Scenes::roots().size(), objectCount);
  for (const char* name : {"PingManager", "AndroidBright", "AndroidFrameWorkManager"}) {
    EXPECT_TRUE(SceneObject::Find(name)) << name;
  }
  EXPECT_TRUE(SceneObject::Find("PingManager")->GetComponent<PingManager>());
}

TEST_F(PlatformTest, ScriptsReachTheDesktop) {
  // This file is the whole package, and its five bytes are the 5 that GetPkgSize reports below.
  Package("a", "12345");
  Settings::Set("device.freeSpace", "77");
  Start();
  // The version string joins version and code to 1.2.0.45. A second GetPkgSize call replaces the
  // waiting callback, so the later function receives both 0 and 5, and not before a frame has run.
  // The bridge itself knows no free space until customframe is set, and an answer that is not a
  // number, "much", leaves the size at 1048576.
  Script().Run(R"(
    local platform, bridge = PlatformManager.instance, AndroidBright.instance
    expect(platform:GetAppPackageVersion(), "1.2.0.45")
    expect(platform:GetVersionCode().versionCode, 45)
    expect(platform:GetIosVersionCode().version, "1.2.0")
    expect(platform:GetAppPackageName(), "demo")
    expect(#platform.getHardWareUniqueCode, 32)
    expect(platform:GetAdId(), "unknow")
    expect(platform:getSDAvailableSize(), 77)
    assert(bridge:getPSSMemory()[2] > 0)
    platform:Vibrate()
    platform:SetTextToClipboard("copied")
    platform:SetTextToClipboard(nil)

    local sizes = {}
    platform:GetPkgSize(function() error("replaced") end, "other.package")
    platform:GetPkgSize(function(size) sizes[#sizes + 1] = size end)
    expect(#sizes, 0)
    frames(1)
    expect(table.concat(sizes, " "), "0 5")

    expect(bridge:getSDAvailableSize(), 0)
    bridge.customframe = Host.DeviceObject.FindClass("com.game.android.androidcustomframe.AndroidCustomManager")
    expect(bridge:getSDAvailableSize(), 77)
    bridge:Vibrate() bridge:Vibrate({10, 20})
    bridge:getPkgSize(function(size) sizes = size end, "demo")
    bridge:getPkgSizeBack("1048576")
    bridge:getPkgSizeBack("much")
    expect(sizes, 1048576)
    fails("no method Missing", function() bridge.androidCall:Invoke("Missing") end)
  )");
  // The nil that the script passed last did not replace the copied text.
  EXPECT_EQ(Clipboard::text(), "copied");
}

TEST_F(PlatformTest, ARestartEndsTheFrameLoop) {
  // Both flags are set as soon as the call returns; no frame has to run.
  CallIfPresent(Start().androidCall, "DoRestart", 500);
  EXPECT_TRUE(FrameLoop::isQuitting());
  EXPECT_TRUE(Device::isRestartRequested());
}

TEST_F(PlatformTest, ADeviceWithoutClassesGivesTheFallBacks) {
  // Has to happen before Start(), so that the bridge starts without a native side.
  Device::SetClasses({});
  AndroidBright& bridge = Start();
  Listen(&bridge, {"SDK_Event_Error_Type"});
  const LogCapture log;
  // Numbers fall back to -1 or 0, texts to the empty string, and the package name to the app's
  // own. The joined "-1 -1-1" is two values from getPSSMemory followed by one from
  // getMemoryThreshold.
  Script().Run(R"(
    local platform, bridge = PlatformManager.instance, AndroidBright.instance
    expect(platform:GetAppPackageVersion(), "1.2.0.-1")
    expect(platform.getHardWareUniqueCode .. platform:getLanguage() .. platform:GetLanguageAndCountry(), "")
    expect(platform:getSDAvailableSize(), 0)
    platform:StartReadAssetFile("a")
    expect(platform:CheckAssetHasLoad("a"), -1)
    expect(platform:GetAssetByte("a"), nil)
    expect(table.concat(bridge:getPSSMemory(), " ") .. table.concat(bridge:getMemoryThreshold()), "-1 -1-1")
    expect(bridge:GetCopyFileProgress("a"), -1)
    expect(#bridge:GetAllFileFromAssets(), 0)
    expect(bridge:GetPackageName(), "demo")
    expect(bridge:GetHealthTips(), "")
    platform:InitNotchScreen() platform:Vibrate() platform:SetTextToClipboard("x") platform:CustomCallFunction("F")
    bridge:CallSDKHandler("Login", "me")
    frames(20)
    bridge:QuitGame()
  )");
  // A call to the absent SDK comes back as an error event with the function name and data, so a
  // script waiting for an answer is told.
  EXPECT_THAT(heard, ElementsAre("SDK_Event_Error_Type(Login,funName:Login,data:me)"));
  EXPECT_EQ(log.Count("不支持请求的方法名:Login,请求的数据:me"), 1);
  EXPECT_TRUE(FrameLoop::isQuitting());
  // QuitGame ends the loop just as a restart does; this flag is what separates the two.
  EXPECT_FALSE(Device::isRestartRequested());
}

TEST_F(PlatformTest, TheBridgeSpeaksToWhateverSideIsInPlace) {
  std::vector<std::string> calls;
  const auto app = New<DeviceObject>(std::string(Device::kAppClass));
  for (const char* method : {"Init", "hideBottomUIMenu", "InitOpenUDID", "HideSplash"}) {
    // The method name is captured by value, because the loop variable is gone when the call
    // arrives.
    app->Define(method, [&calls, method] { calls.emplace_back(method); });
  }
  const auto sdk = New<DeviceObject>(std::string(Device::kSdkClass));
  // Notes a missing argument as "no data", which makes it distinguishable from an empty text.
  sdk->Define("Login", [&](const Value& data) { calls.push_back(data.isNone() ? "no data" : data.AsText()); });
  Device::SetClasses({app, sdk});

  AndroidBright& bridge = Start();
  // The frames are needed for the delayed start-up work: the menu is hidden a second time after
  // the splash screen goes.
  RunFrames(31);
  bridge.CallSDKHandler("Login", "");
  bridge.CallSDKHandler("Login", "me");
  // An empty data string is passed on as no value at all, whereas "me" arrives as it is.
  EXPECT_THAT(calls, ElementsAre("Init", "hideBottomUIMenu", "InitOpenUDID", "HideSplash", "hideBottomUIMenu",
                                 "no data", "me"));

  // The side answers with names joined by "||" and without their folder; the bridge splits them
  // and puts "ABAsset/" in front.
  app->Define("GetAllFileFromAssets", [](std::string_view folder) { return folder == "ABAsset" ? "a.ab||b.ab" : ""; });
  EXPECT_THAT(bridge.GetAllFileFromAssets(), ElementsAre("ABAsset/a.ab", "ABAsset/b.ab"));
  // A method that returns nothing counts as no answer and gives the same fallback as a missing
  // class.
  app->Define("GetPssInfo", [] {});
  EXPECT_THAT(bridge.getPSSMemory(), ElementsAre(-1, -1));
  // An empty id is not remembered, so the next call asks again. The first real id is kept: when
  // the side later says "second", the result is still "first".
  for (const auto& [answer, id] : {std::pair{"", ""}, {"first", "first"}, {"second", "first"}}) {
    app->Define("GetOpenUDID", [text = answer] { return text; });
    EXPECT_EQ(platform.getHardWareUniqueCode(), id);
  }

  // Some failures of the side are only logged; the rest reach the caller.
  const LogCapture log;
  app->Define("GetNotchHeight", [] { return 88; });
  platform.InitNotchScreen();
  app->Define("GetNotchHeight", [] { throw Error("no notch"); });
  platform.InitNotchScreen();
  // The second call threw, was logged, and left the 88 of the first in place.
  EXPECT_EQ(PlatformManager::windowsTopAnchorSize, 88);
  EXPECT_EQ(platform.GetAdId(), "unknow");
  EXPECT_EQ(bridge.GetPackageName(), "demo");
  EXPECT_THAT(log.text(), AllOf(HasSubstr("DoNotchScreen:no notch,"), HasSubstr("GetYarlAdId"),
                                HasSubstr("error getParentPackageName: ")));
  EXPECT_THAT([&] { bridge.getVersionCode(); }, FailsWith("GetVersionCode"));
}

TEST_F(PlatformTest, MessagesBecomeBusEventsOnBothBridges) {
  const Value android = &Start();
  const Value ios = SceneObject::Create("Ios")->AddComponent<IosBright>();
  for (const auto& [objectName, bridge] : {std::pair{"AndroidBright", android}, {"Ios", ios}}) {
    // The bus is set up anew for each bridge. A handler left from the first round would note the
    // second round's events twice.
    EventManager::instance().Init();
    heard.clear();
    Listen(bridge, {"SDK_Event_Type", "KEYBOARD_OPEN_CLOSE", "KEYBOARD_CLICK_EMOJI"});
    // Two of these events are also awaited by handlers tied to the bridge. They are expected once,
    // so such an event must not reach both kinds of handler.
    Listen({}, {"SDK_Event_Type", "KEYBOARD_OPEN_CLOSE", "WRITE_FILE_FROM_STEAMINGASSEET", "UPLOAD_HEAD_PIC"});
    for (const char* text : {"Pay_a_b", "Logout"}) Device::SendMessage(objectName, "SDKEvent", text);
    for (const char* text : {"KeyboardOpenClose_1", "KeyboardEmoji", "WriteFileByFileStream_a_b", "GetImagePath_p", "",
                             "Other_x", "KeyboardEnter_"}) {
      Device::SendMessage(objectName, "CustomEvent", text);
    }
    RunFrames();
    // A message is split at its first underscore: "Pay_a_b" gives the name Pay and the data a_b,
    // and "Logout" gives empty data. The empty text, Other_x and KeyboardEnter_ raise none of the
    // events listened for.
    EXPECT_THAT(heard, ElementsAre("SDK_Event_Type(Pay,a_b)", "SDK_Event_Type(Logout,)",
                                   "KEYBOARD_OPEN_CLOSE(KeyboardOpenClose,1)", "KEYBOARD_CLICK_EMOJI(KeyboardEmoji,)",
                                   "WRITE_FILE_FROM_STEAMINGASSEET(WriteFileByFileStream,a_b)",
                                   "UPLOAD_HEAD_PIC(GetImagePath,p)"));
  }
}

TEST_F(PlatformTest, TheKeyboardsEnterReachesTheSelectedField) {
  int presses = 0;
  // The enter key is delivered through this static selection and not through the event bus, so a
  // field has to be selected beforehand.
  UIInput::selection = SceneObject::Create()->AddComponent<UIInput>();
  EventDelegate::Add(*UIInput::selection->onKeyboardEnter, [&] { ++presses; });
  Start().CustomEvent("KeyboardEnter_");
  EXPECT_EQ(presses, 1);
}

TEST_F(PlatformTest, TheIosBridgeRunsOnlyItsListedCallsByName) {
  SceneObject::Create()->AddComponent<IosBright>();
  // A value other than 0, so that the reset by DoNotchScreen becomes visible.
  PlatformManager::windowsTopAnchorSize = 5;
  const LogCapture log;
  Script().Run(R"(
    IosBright.instance:CallSDKHandler("DoNotchScreen", nil)
    IosBright.instance:CallSDKHandler("SDKEvent", "x")
    expect(IosBright.instance:GetLanguageAndCountry(), '{"value":"", "platform":"ios"}')
  )");
  EXPECT_EQ(PlatformManager::windowsTopAnchorSize, 0);
  // SDKEvent is a real method of the bridge, as messages can reach it, yet calling it by name is
  // refused and logged. The data line is missing for the first call because its data was nil.
  EXPECT_EQ(log.text(),
            "IosBright.CallSDKHandler:DoNotchScreen\nIosBright.CallSDKHandler call funName : DoNotchScreen\n"
            "IOS-NotchScreen：0\nIosBright.CallSDKHandler:SDKEvent\nIosBright.CallSDKHandler:datax\n"
            "IosBright.CallSDKHandler 调用的方法不存在 funName : SDKEvent\n");
}

TEST_F(PlatformTest, PackagedFilesAreListedAndReadInTheBackground) {
  const std::string bank = "CustomDatas/Audio/GeneratedSoundBanks/Android/en/x.bnk";
  // The length is given because the text holds a zero byte, at which a plain literal would end.
  // 0xFF also shows that the bytes are not treated as UTF-8.
  const std::string bytes("\xFF\0b", 3);
  Package("ABAsset/a.ab", "a");
  Package(bank, bytes);
  Package("../secret", "s");
  EXPECT_THAT(Start().GetAllFileFromAssets(), ElementsAre("ABAsset/a.ab", bank));

  // State 1 means loaded and -1 failed. A missing file, a path that leaves the assets folder and a
  // folder in place of a file end in the same state.
  for (const auto& [name, state] : {std::pair{bank, 1}, {"missing", -1}, {"../secret", -1}, {"ABAsset", -1}}) {
    platform.StartReadAssetFile(name);
    // The read runs in the background, so the state is polled until it settles.
    EXPECT_TRUE(WaitUntil([&] { return platform.CheckAssetHasLoad(name) == state; })) << name;
  }
  EXPECT_EQ(platform.GetAssetByte(bank), bytes);
  // The bytes are handed out once; a second request finds nothing.
  EXPECT_EQ(platform.GetAssetByte(bank), std::nullopt);
}

TEST_F(PlatformTest, ACopyReportsItsResultAndLeavesNoPartialFile) {
  const std::string content(2'500'000, 'x');
  const std::string target = Roots::persistent + "/new/part_0";
  Package("part_0", content);
  Package("../secret", "s");
  AndroidBright& bridge = Start();

  EXPECT_THAT(Copy("../secret", target)->Get("errorMessage")->Value(), HasSubstr("no file ../secret"));
  // One byte less than the file's 2,500,000, so the copy fails by the smallest margin. Exactly
  // enough space, set further down, must succeed.
  Settings::Set("device.freeSpace", "2499999");
  EXPECT_THAT(Copy("part_0", target)->Get("errorMessage")->Value(), HasSubstr("Disk full"));
  EXPECT_EQ(bridge.GetCopyFileProgress("part_0"), 0);
  // A failed copy must not leave a partial file that could later pass for a complete one.
  EXPECT_THAT(Files::ListFiles(Roots::persistent + "/new"), IsEmpty());

  Settings::Set("device.freeSpace", "2500000");
  const auto result = Copy("part_0", target);
  EXPECT_EQ(result->Get("fileName")->Value(), "part_0");
  EXPECT_EQ(result->Get("targetFileName")->Value(), target);
  EXPECT_EQ(result->Get("errorMessage")->Value() + result->Get("errorStack")->Value(), "");
  EXPECT_EQ(bridge.GetCopyFileProgress("part_0"), 1);
  // Compared inside EXPECT_TRUE so that a failure does not print millions of characters.
  EXPECT_TRUE(Files::Read(target) == content);
}

TEST_F(PlatformTest, TheScreenCapAppliesOnlyWhenItChanges) {
  // The order matters, because a case starts with the cap that the one before it left. The second
  // scales 1080 by 1280/2340 to 590; the third repeats 1280, so the new screen size is left alone.
  // The 1300 in between makes 1280 a change again for the fifth.
  const struct {
    int width, height, cap, cappedWidth, cappedHeight;
  } cases[] = {
      {1080, 2340, 1400, 1080, 2340}, {1080, 2340, 1280, 590, 1280}, {2340, 1080, 1280, 2340, 1080},
      {720, 1280, 1300, 720, 1280},   {2340, 1080, 1280, 1280, 590}, {720, 1280, 0, 720, 1280},
  };
  for (const auto& each : cases) {
    Screen::SetResolution(each.width, each.height);
    Start();
    platform.SetCurMaxScreenSize(each.cap);
    EXPECT_EQ(std::pair(Screen::width(), Screen::height()), std::pair(each.cappedWidth, each.cappedHeight));
    // The platform goes on reporting 1080 by 2340, whatever the cap or the current resolution.
    EXPECT_EQ(std::pair(platform.screenWidth(), platform.screenHeight()), std::pair(1080, 2340));
  }
}

TEST_F(PlatformTest, RotatingSwapsAFittingOfOneSide) {
  const Handle<UIRoot> root = SceneObject::Create("UI Root")->AddComponent<UIRoot>();
  const auto fitting = [&] {
    return std::tuple(root->fitWidth, root->manualWidth, root->fitHeight, root->manualHeight);
  };
  // A portrait layout that fits by height alone, which is the one-sided case that rotation has to
  // swap.
  root->manualWidth = 720;
  root->manualHeight = 1280;
  Start();

  platform.RotateScreen(true);
  // Flags and sizes change places together, so the side that was fitted at 1280 is still fitted at
  // 1280 after the turn.
  EXPECT_EQ(fitting(), std::tuple(true, 1280, false, 720));
  EXPECT_GT(Screen::width(), Screen::height());
  // Turning also withdraws permission for the other direction, so the device cannot rotate back on
  // its own.
  EXPECT_FALSE(Screen::IsRotationAllowed(ScreenOrientation::Portrait));
  platform.RotateScreen(false);
  EXPECT_EQ(fitting(), std::tuple(false, 720, true, 1280));
  EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);
  EXPECT_FALSE(Screen::IsRotationAllowed(ScreenOrientation::LandscapeRight));

  // With both sides fitted there is no single side to carry over, so the next turn changes the
  // orientation and leaves the four values as they are.
  root->fitWidth = true;
  Start();
  platform.RotateScreen(true);
  EXPECT_EQ(fitting(), std::tuple(true, 720, true, 1280));
  EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);
}

}  // namespace
}  // namespace motte::test
