/*
 * Restarts the game from inside Lua stories and checks that the next start begins clean. A story
 * runs again after each restart, so `Counting` gives it a `run` number kept in `LocalData`, which
 * survives; the story branches on it and must stop restarting at some run. What both starts print
 * lands in one output, which is compared as a whole.
 */
#include <fmt/format.h>

#include <filesystem>

#include "host/core/Text.h"
#include "host/files/Files.h"
#include "support/ScriptedGame.h"
#include "support/Testing.h"

namespace motte::test {
namespace {

/// Begins a story with `run`, the count of starts so far, this one included.
std::string Counting(std::string_view story) {
  // The story goes in as an argument, so its own braces are not taken for placeholders.
  return fmt::format(
      "local store = GameFrameWork.LocalData.instance local run = (store:GetData('run') or 0) + 1 store:SetData('run', "
      "run) {}",
      story);
}

TEST(RestartTest, ARestartAlwaysCompletesWithAFreshState) {
  // Each obstacle runs right after the restart was asked for and tries to get in its way: stopped
  // time, cancelled timers, a prompt, a repair, a second restart or a scene change.
  const char* const obstacles[] = {
      "",
      "Host.Clock.timeScale = 0",
      "game:ShowErrorAndRefresh('lost')",
      "Host.Clock.timeScale = 0 game:FixGame()",
      "vp_Timer.CancelAll()",
      "game:InitRestartObject()",
      "game:InitRestartObject() game:RestartGame()",
      "LevelManager.instance:LoadLevel('Unlisted.scene', nil, true)",
      "LevelManager.instance:LoadLevel('City.scene', nil, true) await(function() return Host.Scenes.activeName == "
      "'City' end)",
      "LuaScene({Dispose = 'no function'}, 'GameStart.scene') LevelManager.instance.curSceneName = 'GameStart.scene'",
  };
  for (const char* obstacle : obstacles) {
    // `leftOver` is a Lua global, so nil in the second run means a new Lua state. `RestartGame` is
    // called twice, yet "restart" may appear once.
    const std::string story = Counting(fmt::format(R"(
      local game = GameManager.instance
      print(run, leftOver, Host.SceneObject.Find("ResetGameObject_System_Camera"))
      if run == 2 then return end
      leftOver = true
      GameFrameWork.EventManager.instance:AddHandler("APPLICATION_RESTART", function() print("restart") end, nil, nil)
      game:RestartGame() game:RestartGame()
      {}
      forever())",
                                                   obstacle));
    const Program::Outcome outcome =
        ScriptedGame(story, {{"ResourcesData/Scenes/City.scene", R"({"objects": []})"}}).Play({"--frames", "100000"});
    EXPECT_EQ(outcome.out, "1\tnil\tnil\nrestart\n2\tnil\tnil\n") << obstacle << "\n" << outcome.err;
  }
}

TEST(RestartTest, TheModesForgetWhatTheyKeepAcrossScenes) {
  // The first run fills three things that live outside any scene: the atlas table, a battle flag
  // and the sniper instance. The second must find them at 0, false and nil.
  const Program::Outcome outcome = ScriptedGame(Counting(R"(
    local sniper = Vantrel_Core.SniperGameManager
    if run == 2 then return print(WorldMapBaseQuad.configTable.Count, SiegeBattleData.isBattling, sniper.Instance) end
    WorldMapBaseQuad.configTable:Add("Ground", Hashtable())
    SiegeBattleData.isBattling = true
    Host.SceneObject("ViewCanvas", Host.SceneObject("UIManager").transform):AddComponent(Host.CanvasScaler)
    Host.SceneObject("Sniper"):AddComponent(sniper)
    print(WorldMapBaseQuad.configTable.Count, SiegeBattleData.isBattling, sniper.Instance ~= nil)
    GameManager.instance:RestartGame()
    forever()
  )"))
                                       .Play();
  EXPECT_THAT(outcome, EndsWell());
  EXPECT_EQ(outcome.out, "1\ttrue\ttrue\n0\tfalse\tnil\n");
}

TEST(RestartTest, NoScriptFrameFollowsTheTeardown) {
  // The hook is added while the restart is being announced, so a single further late update would
  // print "too late" and spoil the empty output.
  const ScriptedGame game(Counting(R"(
    if run == 2 then return end
    GameFrameWork.EventManager.instance:AddHandler("APPLICATION_RESTART", function()
      Main.AddLateUpdateFun(function() print("too late") end, {})
    end, nil, nil)
    GameManager.instance:RestartGame()
    forever()
  )"));
  EXPECT_THAT(game.Play(), AllOf(EndsWell(), Field(&Program::Outcome::out, "")));
}

TEST(RestartTest, TheErrorPromptsConfirmationRestarts) {
  // The replaced prompt confirms at once. The timer would fire 0.1 seconds later, so its missing
  // line shows that the restart cancelled it.
  const Program::Outcome outcome = ScriptedGame(Counting(R"(
    if run == 2 then return end
    function Data.ConfirmBoxPanelManager:OpenNoClose(text, _, confirm) print(text) confirm() end
    vp_Timer.In(0.1, function() print("not cancelled") end)
    GameManager.instance:ShowErrorAndRefresh("lost")
    forever()
  )"))
                                       .Play();
  EXPECT_THAT(outcome, EndsWell());
  EXPECT_EQ(outcome.out, "lost\n");
}

TEST(RestartTest, ARepairInstallsAgain) {
  // The stray file must be gone and the version file back, which tells a new install from a mere
  // wipe.
  const Program::Outcome outcome = ScriptedGame(Counting(R"(
    local Files = GameFrameWork.PersistentFileUtil
    if run == 2 then return print(Files.IsExistFile("AB/stray"), Files.IsExistFile("ABAsset/VersionTime.txt")) end
    Files.WriteFile("AB/stray", "x")
    GameManager.instance:FixGame()
    forever()
  )"))
                                       .Play();
  EXPECT_THAT(outcome, EndsWell());
  EXPECT_EQ(outcome.out, "false\ttrue\n");
}

TEST(RestartTest, AHundredRestartsLeaveNothingBehind) {
  // Each run makes about a megabyte of ballast, reachable from a global, an alert's callback and a
  // pending timer. If old runs were kept, the 81 restarts between run 20 and run 101 would add
  // some 81 megabytes. The story halts at both runs until its "go" file appears, so the
  // measurements see it at rest.
  const ScriptedGame game(Counting(R"(
    ballast = ("x"):rep(1e6) .. run
    GameFrameWork.GameAlert.CallAlertWindow("text " .. run, "OK", function() return ballast end, nil)
    vp_Timer.In(99, function() return ballast end)
    frames(2)
    if run == 20 or run == 101 then
      print("at " .. run)
      await(function() return GameFrameWork.PersistentFileUtil.IsExistFile("go" .. run) end)
    end
    if run < 101 then GameManager.instance:RestartGame() forever() end
  )"));
  // Memory that a sanitizer holds back on purpose would look like growth.
  Program program(game.RunArguments(), {"ASAN_OPTIONS=quarantine_size_mb=1"});
  const auto measureAt = [&](int run) {
    EXPECT_TRUE(program.WaitForOutput(fmt::format("at {}\n", run))) << program.err();
    const std::string process = fmt::format("/proc/{}/", program.id());
    // The game runs on meanwhile and opens files for a moment; only what stays open is left behind.
    const auto count = [&](const char* folder) {
      // Keeps the lowest of 20 counts taken 5 milliseconds apart, so a file open for a moment does
      // not count.
      ptrdiff_t fewest = PTRDIFF_MAX;
      for (int look = 0; look < 20; ++look) {
        fewest = std::min(fewest, std::distance(std::filesystem::directory_iterator(process + folder), {}));
        usleep(5000);
      }
      return fewest;
    };
    // The second number in `statm` is the resident size in pages; times the page size it gives
    // bytes.
    const int64_t resident = std::stoll(Text::Split(Files::Read(process + "statm"), " ")[1]) * sysconf(_SC_PAGESIZE);
    const std::tuple measured(resident, count("task"), count("fd"));
    // Written after the measuring, since it lets the story go on.
    Files::Write(fmt::format("{}/go{}", game.data(), run), "");
    return measured;
  };
  // Run 20 is the baseline, so what the first restarts allocate once does not pass for a leak.
  const auto [memoryBefore, threadsBefore, filesBefore] = measureAt(20);
  const auto [memoryAfter, threadsAfter, filesAfter] = measureAt(101);
  // Memory may grow by less than a tenth, as allocators leave some noise; threads and open files
  // may not grow at all.
  EXPECT_LT(memoryAfter - memoryBefore, memoryBefore / 10);
  EXPECT_LE(threadsAfter, threadsBefore);
  EXPECT_LE(filesAfter, filesBefore);
  EXPECT_THAT(program.Wait(), EndsWell());
}

}  // namespace
}  // namespace motte::test
