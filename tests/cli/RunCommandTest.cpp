/*
 * Starts the program as a separate process with `run` and judges it by its exit code, its output
 * and error text and the files it leaves. A packed `ScriptedGame` supplies the game, whose Lua
 * text decides how the run goes. The tests cover refused arguments, options that reach the game,
 * and a main table that raises in `Start`, which ends a headless run but not one with a window.
 */
#include "host/files/Files.h"
#include "host/render/Image.h"
#include "support/LuaTexts.h"
#include "support/ScriptedGame.h"
#include "support/Testing.h"
#include "support/VirtualDesktop.h"

namespace motte::test {
namespace {

TEST(RunCommandTest, BadUsageAndBadPackagesGetOneLine) {
  const ScriptedGame game;
  game.Pack();
  const std::pair<Program::Words, std::string> cases[] = {
      {{"run"}, "APP"},
      {{"run", game.path(), "--headless"}, game.path()},
      {{"run", game.app(), "--data", game.data()}, "--headless"},
      {{"run", game.app(), "--size", "720"}, "--size"},
      {{"run", game.app(), "--step", "nan"}, "--step"},
      {{"run", game.app(), "--frames", "-1"}, "--frames"},
      {{"run", game.app(), "--set", "key"}, "KEY=VALUE"},
      {{"run", game.app(), "--headless", "--data", game.app() + "/package.json"}, "package.json"},
  };
  for (const auto& [arguments, named] : cases) {
    // Both display variables are empty, so the case that leaves out `--headless` has no screen to
    // open, and its message must point to that option.
    const Program::Outcome outcome = Program(arguments, {"DISPLAY=", "WAYLAND_DISPLAY="}).Wait();
    EXPECT_NE(outcome.exitCode, 0) << named;
    EXPECT_THAT(outcome.err, AllOf(StartsWith("motte: "), HasSubstr(named)));
    EXPECT_EQ(std::ranges::count(outcome.err, '\n'), 1) << outcome.err;
  }
}

TEST(RunCommandTest, OptionsShapeTheRun) {
  ScriptedGame game("print(Host.Settings.Find('a'), Host.Settings.Find('b')) forever()");
  game.config = R"("settings": {"a": 1, "b": 2})";
  game.Pack();
  const TempFolder home;
  const Program::Words arguments{"run", "--set",  "b=x=y",   game.app(),     "--headless",     "--step",
                                 "0.1", "--size", "360x640", "--screenshot", home / "last.png"};
  Program program(arguments, {"XDG_DATA_HOME=" + home.path()});
  // The value is split at its first `=` only, so `b=x=y` gives `x=y` in place of the package's 2,
  // while `a` keeps its 1. Waiting for this line also makes sure that the script runs before the
  // signal is sent.
  ASSERT_TRUE(program.WaitForOutput("1\tx=y\n"));
  program.Signal(SIGTERM);
  EXPECT_THAT(program.Wait(), EndsWell());
  EXPECT_THAT(Files::ListFilesRecursively(home.path()), Contains(EndsWith("/ABAsset/VersionTime.txt")));

  const Image picture = Image::Decode(Files::Read(home / "last.png"));
  EXPECT_EQ(std::pair(picture.width(), picture.height()), std::pair(360, 640));
}

/// A game whose main table's `Start` raises.
ScriptedGame GameThatCannotStart() {
  // `SendEvnt` is the name that does not exist: calling it is what raises, and both tests look for
  // it in the error text.
  const std::string main = fmt::format("{}{}{}", kLuaChecks, kLuaMainTable, R"(
    function Main.Start() GameFrameWork.EventManager.instance:SendEvnt("START") end
    GameFrameWork.EventManager.instance:SendEvent("START_GAME_LUA_MAIN", nil, nil)
  )");
  return ScriptedGame({}, {{"ResourcesData/LuaScript/GameLuaMain.lua", main}});
}

TEST(RunCommandTest, AHeadlessStartThatFailsEndsTheRun) {
  const ScriptedGame game = GameThatCannotStart();
  // The second round sets no limit on frames, so only the failed start can end it.
  for (const Program::Words& more : {Program::Words{"--frames", "100"}, Program::Words{}}) {
    const Program::Outcome outcome = game.Play(more);
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_THAT(outcome.err, HasSubstr("stack traceback:"));
    // Drops the closing newlines, so that `rfind` finds the start of the last line: "a\nb\n"
    // becomes "a\nb" and then "b". With a single line `rfind` gives `npos`, and adding 1 wraps to
    // 0, which keeps the whole text.
    const std::string_view err = std::string_view(outcome.err).substr(0, outcome.err.find_last_not_of('\n') + 1);
    const std::string_view lastLine = err.substr(err.rfind('\n') + 1);
    EXPECT_THAT(lastLine, AllOf(StartsWith("motte: The game cannot start: LuaScript/GameLuaMain.lua:"),
                                EndsWith(": GameFrameWork.EventManager.SendEvnt: there is no such member")));
  }
}

// With a window the player sees the game and its log, and a run that is then quit as usual ends well.
TEST(RunCommandTest, AWindowedStartThatFailsGoesOn) {
  if (!IsOnVirtualDesktop()) return;
  const ScriptedGame game = GameThatCannotStart();
  Program::Words words = game.RunArguments({"--frames", "20"});
  std::erase(words, "--headless");
  const Program::Outcome outcome = Program(words).Wait();
  EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
  EXPECT_THAT(outcome.err, HasSubstr("GameFrameWork.EventManager.SendEvnt: there is no such member"));
  EXPECT_THAT(outcome.err, Not(HasSubstr("cannot start")));
}

}  // namespace
}  // namespace motte::test
