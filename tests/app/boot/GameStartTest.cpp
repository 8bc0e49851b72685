/*
 * Starts the game with small Lua stories and replaced files, and checks what comes of it.
 * `ScriptedGame::Play` runs a story to its end and hands back exit code, output and error text;
 * tests that must look at live objects instead call `PackAndOpen`, load the start scene and step
 * the frames themselves. A story checks with `expect` on the Lua side, so for many tests an
 * outcome that ends well is the whole verdict.
 */
#include <fmt/format.h>

#include <csignal>

#include "app/boot/GameManager.h"
#include "host/assets/SceneLoader.h"
#include "host/core/Text.h"
#include "host/files/Builtin.h"
#include "host/files/Files.h"
#include "host/scene/FrameLoop.h"
#include "support/LuaTexts.h"
#include "support/ScriptedGame.h"
#include "support/Testing.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/windows/GameAlert.h"
#include "ui/windows/WinsManager.h"

namespace motte::test {
namespace {

constexpr const char* kEntry = "ResourcesData/LuaScript/GameLuaMain.lua";
// The event by which the entry script reports that it is ready; the start goes on to `Main.Start`
// after it.
constexpr const char* kRaise = R"( GameFrameWork.EventManager.instance:SendEvent("START_GAME_LUA_MAIN", nil, nil) )";

TEST(GameStartTest, AFirstStartInstallsAndALaterOneIsQuick) {
  const ScriptedGame game("print(Host.Clock.frameCount, GameFrameWork.GameVersion.instance.curVersionTime)");
  EXPECT_THAT(game.Play(), EndsWell());
  // The version file begins with a UTF-8 byte order mark, which is part of the expected bytes.
  EXPECT_EQ(Files::Read(game.data() + "/ABAsset/VersionTime.txt"),
            "\xEF\xBB\xBF"
            "1.0.0");

  // The same game is played again, so it finds the install that the first run left.
  const Program::Outcome later = game.Play();
  EXPECT_THAT(later, EndsWell());
  // The output is the frame count, a tab and the version. `stoi` stops at the tab, so the bound
  // applies to the frame count: the story must be reached by frame 15.
  EXPECT_LE(std::stoi(later.out), 15);
  EXPECT_THAT(later.out, EndsWith("1.0.0\n"));
}

// The first part expects "late fixed fixed": the story goes on before the late update of its
// frame, and the next frame brings two fixed steps before the story's turn. The second part swaps
// in an update that fails on each call. The story moves on once the fourth call has put the saved
// function back, which shows that the errors did not stop the frames. Escape, pressed during the
// first call, is reported in the third alone.
TEST(GameStartTest, TheScriptsAreDrivenEveryFrameWhateverFails) {
  ScriptedGame game(R"(
    local calls = {}
    Main.AddFixedUpdateFun(function() calls[#calls + 1] = "fixed" end, {})
    Main.AddLateUpdateFun(function() calls[#calls + 1] = "late" end, {})
    frames(2)
    calls = {}
    frames()
    expect(table.concat(calls, " "), "late fixed fixed")

    local Lua, update, seen = GameFrameWork.LuaManager, GameFrameWork.LuaManager.mainUpdate, {}
    Lua.mainUpdate = function(...)
      seen[#seen + 1] = {...}
      if #seen == 1 then Host.Input.Press(Host.KeyCode.Escape) end
      if #seen == 4 then Lua.mainUpdate = update end
      error("in Update")
    end
    frames()
    expect(seen[1][1], 40) expect(seen[1][3], 0)
    expect(seen[2][2], false) expect(seen[3][2], true) expect(seen[4][2], false)
  )");
  // A frame of 0.04 seconds holds two fixed steps, and reaches `mainUpdate` as 40, in
  // milliseconds.
  game.step = "0.04";
  const Program::Outcome outcome = game.Play();
  EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
  // The 15 counts from the empty line that opens the raw string, so adding or removing a line
  // above `error` changes it.
  EXPECT_THAT(outcome.err, AllOf(HasSubstr("Story.lua:15: in Update"), HasSubstr("stack traceback")));
}

TEST(GameStartTest, TheScriptsMayReportReadyInALaterFrame) {
  // The event comes from a timer, after the entry script has already run to its end. The exit code
  // 7 can come from `Main.Start` alone, so it proves that the start waited for the event and then
  // called it.
  const std::string entry = std::string(kLuaMainTable) + "function Main.Start() print('started') os.exit(7) end " +
                            "vp_Timer.In(1, function()" + kRaise + "end)";
  const Program::Outcome outcome = ScriptedGame({}, {{kEntry, entry}}).Play();
  EXPECT_EQ(outcome.out, "started\n");
  EXPECT_EQ(outcome.exitCode, 7);
}

TEST(GameStartTest, AStartThatCannotGoOnEndsAHeadlessRunWithItsReason) {
  // Each case fails one step later than the one before: no entry file, an error while it runs, a
  // `main` that returns no table, a table without `Start`, and a member of the wrong type. The
  // last two raise the event themselves.
  const std::pair<std::string, std::string> cases[] = {
      {"", "Can't find LuaScript/GameLuaMain.lua"},
      {"error('no luck')", "GameLuaMain.lua:1: no luck"},
      {"function main() return 5 end", "must return a table"},
      {std::string("function main() return {} end") + kRaise, "no function Start"},
      {std::string("function main() return {Update = 1} end") + kRaise, "'Update' must be a function"},
  };
  for (const auto& [entry, reason] : cases) {
    const ScriptedGame game({}, {{kEntry, entry}});
    // An empty entry stands for a file that does not exist.
    if (entry.empty()) game.Remove(kEntry);
    const Program::Outcome outcome = game.Play();
    EXPECT_EQ(outcome.exitCode, 1) << reason;
    // Takes the last line of the error text. Searching from `size() - 2` skips the newline at the
    // very end: in "a\nmotte: x\n" the search finds the newline at 1, and the text from 2 on is
    // "motte: x\n". With no earlier newline, `npos + 1` is 0 and the whole text is taken.
    EXPECT_THAT(outcome.err.substr(outcome.err.rfind('\n', outcome.err.size() - 2) + 1),
                AllOf(StartsWith("motte: "), HasSubstr(reason)));
  }

  const ScriptedGame game;
  game.Pack();
  // Overwrites a packed file before the first start, so the install meets damaged data.
  Files::Write(game.app() + "/assets/ABAsset/ABAsset", "damaged");
  EXPECT_EQ(game.Play().exitCode, 1);
}

TEST(GameStartTest, WithAPlayerAFailedStartOffersTheRepair) {
  // Level 0 keeps Lua from putting file and line before the message, so `startFailure` can be
  // compared with the bare text.
  const ScriptedGame game({}, {{kEntry, "error('no luck', 0)"}});
  game.PackAndOpen();
  SceneLoader::LoadNow("GameStart", SceneMode::Single);
  ASSERT_TRUE(RunUntil([] { return WinsManager::instance().HasInstance(GameAlert::kKey); }));
  RunFrames(2);
  EXPECT_THAT(SceneObject::FindComponents<GameAlert>().at(0)->TxtContent->text(), StartsWith("no luck\n"));
  EXPECT_FALSE(FrameLoop::isQuitting());
  EXPECT_EQ(GameManager::instance().startFailure(), "no luck");
}

TEST(GameStartTest, AStartThatCannotShowAnAlertEndsEvenWithAPlayer) {
  // This scene has the `GameStart` component but none of the UI that an alert needs.
  const ScriptedGame game({}, {{"Resources/Scenes/GameStart.scene",
                                R"({"objects": [{"name": "Boot", "components": [{"class": "GameStart"}]}]})"}});
  game.PackAndOpen();
  SceneLoader::LoadNow("GameStart", SceneMode::Single);
  // No frame is run in between: the failure is known as soon as the scene is loaded.
  EXPECT_TRUE(FrameLoop::isQuitting());
  EXPECT_THAT(GameManager::instance().startFailure(), Optional(HasSubstr("UI Root")));
}

TEST(GameStartTest, TheFrameCounterStaysOnlyWhileTheLogIsShown) {
  const std::string scene(*Builtin::Find("Scenes/GameStart.scene"));
  // The story looks for the counter before and after a change to an empty scene, so a counter
  // found the second time must have outlived its scene.
  const std::string story = R"(
    print(GameFrameWork.LuaManager.isShowLog, Host.SceneObject.Find("FpsCounter") ~= nil)
    LevelManager.instance:LoadLevel("City.scene", nil, true)
    await(function() return Host.Scenes.activeName == "City" end)
    print(Host.SceneObject.Find("FpsCounter") ~= nil))";
  for (const bool isShowLog : {true, false}) {
    const std::string switched = Text::Replace(scene, R"("class": "GameStart",)",
                                               fmt::format(R"("class": "GameStart", "isShowLog": {},)", isShowLog));
    // Guards the replacement: if the scene's text no longer matched, both rounds would run the
    // unchanged scene.
    ASSERT_NE(switched, scene);
    const ScriptedGame game(story, {{"Resources/Scenes/GameStart.scene", switched},
                                    {"ResourcesData/Scenes/City.scene", R"({"objects": []})"}});
    EXPECT_EQ(game.Play().out, isShowLog ? "true\ttrue\ntrue\n" : "false\tfalse\nfalse\n");
  }
}

TEST(GameStartTest, TheLanguageFallsBackToEnglish) {
  // The stubbed lookup knows two languages and returns nil for others. The Finnish locale finds no
  // entry, so "en-GB" must come from a second lookup, for English.
  const std::string data = std::string(kLuaGlobalData) + R"(
    function Data.BaseDataManager:getSingleBaseDataByAttr(_, condition)
      return ({ChineseSimplified = {dataName = "zh-CN"}, English = {dataName = "en-GB"}})[condition.language]
    end)";
  const ScriptedGame game("print(GameFrameWork.XLocalizationManager.instance:GetCurrentLg())",
                          {{"ResourcesData/LuaScript/Datas/GameLuaGlobalData.lua", data}});
  EXPECT_EQ(Program(game.RunArguments(), {"LC_ALL=zh_CN.UTF-8"}).Wait().out, "zh-CN\n");
  EXPECT_EQ(Program(game.RunArguments(), {"LC_ALL=fi_FI.UTF-8"}).Wait().out, "en-GB\n");
}

TEST(GameStartTest, TheLoadingWindowFollowsTheReports) {
  // `full` adds up the login states instead of counting calls. It must reach 2 when the bar is
  // full and still be 2 three frames after the disabling event, so the state is not reported
  // again. The wrongly typed report must fail on its fourth argument, which has to be a boolean.
  EXPECT_THAT(ScriptedGame(R"(
    local bus = GameFrameWork.EventManager.instance
    local window = GameFrameWork.WinsManager.instance:GetWin("UI/GameStart/GameStartContent.prefab")
    local function percent() return window:getChild("Percent"):GetComponent(UILabel).text end
    local function report(...) bus:SendEvent("UPDATE_GAME_START_PROGRESS", nil, {...}) end
    local full = 0
    function Data.LoginData:SetLoginState(state) full = full + state end

    report(5, 0, 0, true) report(2, 1, 0.4, false)
    frames(30) expect(percent(), "50%")
    report(5, 0.3, 0, true)
    frames(40) expect(percent(), "1%") assert(not window:getChild("Thumb").activeSelf)
    fails("expected a boolean", report, 1, 1, 1, 1)

    report(3, 9, 0.5, false)
    await(function() return full == 2 end) expect(percent(), "100%")
    bus:SendEvent("DISABLE_GAME_START_PROGRESS", nil, nil)
    frames(3) expect(full, 2)

    bus:SendEvent("UPDATE_GAME_START_PROGRESS_TIPS", nil, {"Logging in"})
    expect(window:getChild("Tip"):GetComponent(UILabel).text, "Logging in")
  )")
                  .Play(),
              EndsWell());
}

TEST(GameStartTest, TheTipsComeFromTheLoginTableAndOutliveTheScriptsTimers) {
  // The three `Login_tips` rows share one text, so the check holds whichever of them is shown.
  // After `CancelAll` a timer named `TimeCount()` must still be listed.
  EXPECT_THAT(ScriptedGame(R"(
    local window = GameFrameWork.WinsManager.instance:GetWin("UI/GameStart/GameStartContent.prefab")
    local function textOf(name) return window:getChild(name):GetComponent(UILabel).text end
    GameFrameWork.EventManager.instance:SendEvent("GAME_START_SET_TIPS_SHOW", nil, {1})
    vp_Timer.CancelAll("delegate")
    frames(3)
    expect(textOf("Tip"), "First") expect(textOf("Tips"), "Hint")
    expect(vp_Timer.EditorGetMethodInfo(0), 'TimeCount()')
  )",
                           {{"ResourcesData/GameData/language_F/en/Login.txt",
                             "KEY,Text\nLoadingTip1,First\nLogin_tips_1,Hint\nLogin_tips_2,Hint\nLogin_tips_3,Hint\n"}})
                  .Play(),
              EndsWell());
}

TEST(GameStartTest, TheRepairButtonWipesTheInstallAndStartsTheProgramAnew) {
  // The story runs twice. The first run marks itself in `LocalData`, leaves a stray file and
  // clicks both buttons at their screen positions; the second finds the mark, which the repair
  // must therefore spare, and prints whether the stray file is still there.
  const ScriptedGame game(R"(
    local Files, store = GameFrameWork.PersistentFileUtil, GameFrameWork.LocalData.instance
    if store:Judge("repaired") then return print(Files.IsExistFile("ABAsset/stray")) end
    store:SetData("repaired", true)
    Files.WriteFile("ABAsset/stray", "x")
    for _, name in ipairs{"Repair", "Confirm"} do
      frames(2)
      local point = CameraManager.instance.ui_camera:WorldToScreenPoint(Host.SceneObject.Find(name).transform.position)
      Host.Input.Click(Host.Vector2(point.x, point.y))
      frames(3)
    end
    forever()
  )");
  const Program::Outcome outcome = game.Play();
  EXPECT_THAT(outcome, EndsWell());
  EXPECT_EQ(outcome.out, "false\n");
}

TEST(GameStartTest, EveryWayOfQuittingRunsTheQuitHooks) {
  ScriptedGame game(R"(
    GameFrameWork.EventManager.instance:AddHandler("APPLICATION_QUIT", function() print("quit") end, nil, nil)
    print("ready")
    if Host.Settings.Find("byScript") then GameManager.instance:QuitGame() end
    forever()
  )");
  game.step.clear();
  EXPECT_THAT(game.Play({"--set", "byScript=1"}), AllOf(EndsWell(), Field(&Program::Outcome::out, "ready\nquit\n")));
  // Without `byScript` the story waits forever, so the signal is what ends it. "ready" is printed
  // after the handler is added; a signal sent sooner could end the program before there was a hook
  // to run.
  for (const int signal : {SIGINT, SIGTERM}) {
    Program program(game.RunArguments());
    ASSERT_TRUE(program.WaitForOutput("ready"));
    program.Signal(signal);
    EXPECT_THAT(program.Wait(), AllOf(EndsWell(), Field(&Program::Outcome::out, "ready\nquit\n")));
  }
}

TEST(GameStartTest, AScriptsFailingFinalizerDoesNotEndTheProcess) {
  // The proxies are unreachable as soon as they are made, so their failing finalizers run whenever
  // the collector gets to them, at no point the story controls.
  const Program::Outcome outcome = ScriptedGame(R"(
    for _ = 1, 20 do getmetatable(newproxy(true)).__gc = function() error("in a finalizer") end end
    vp_Timer.In(0, function() end, ("garbage"):rep(9999), -1, nil)
    vp_Timer.In(9, function() print("alive") os.exit(0) end)
    forever()
  )")
                                       .Play();
  // Both 0, the story's own exit, and 1, the code of an ordinary failure, are accepted; a higher
  // code fails the test.
  EXPECT_LT(outcome.exitCode, 2) << outcome.err;
}

}  // namespace
}  // namespace motte::test
