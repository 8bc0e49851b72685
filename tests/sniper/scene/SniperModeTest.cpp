/*
 * Plays the sniper mode from start to end in a whole running game, driven by the Lua story below.
 * The story enters the mode, opens the home view and reads the save; if that is still empty it
 * saves and restarts the game, which runs the story again from the top. What it prints is how the
 * C++ side learns which saves were read.
 */
#include "sniper/SniperGame.h"
#include "support/ScriptedGame.h"

namespace motte::test {
namespace {

// Enters the mode from its bundle, opens the home view, saves, and restarts. After the restart nothing of the mode is
// left, and the second entry reads what the first saved.
constexpr const char* kStory = R"(
  Home = {frames = 0}
  function Home.update(self) self.frames = self.frames + 1 end
  function Home.destroy() end
  Main.SniperUiBase = {require = function(self, name) required = name return Home end,
                       initPanel = function(self, list) panel = list end}

  local bundle
  GameFrameWork.AssetManager.LoadAsset("Scenes/Sniper/SniperScene.scene", function() bundle = true end)
  await(function() return bundle end)
  expect(Vantrel_Core.SniperGameManager.Instance, nil)
  expect(Vantrel_Core.UIManager.Instance, nil)
  expect(Host.SceneObject.Find("RuntimeObjsNode"), nil)
  local entered = 0
  Vantrel_Core.ExtendFunction.LoadSniperScene("SniperScene", function() entered = entered + 10 end)
  Vantrel_Core.ExtendFunction.LoadSniperScene("SniperScene", function() entered = entered + 1 end)
  await(function() return entered > 0 end)
  frames(3)
  expect(entered, 1)

  local manager = Vantrel_Core.SniperGameManager.Instance
  manager:GoHome()
  await(function() return panel end)
  expect(required, "HomePanel")
  expect(panel[1].name, "HomePanel.prefab")
  frames(2)
  expect(Home.frames > 0, true)

  local saved = manager:ReadData()
  print("read " .. saved)
  if saved == "{}" then
    manager:SaveData('{"stage": 2}')
    GameManager.instance:RestartGame()
    forever()
  end
)";

// The story asks for the scene twice and expects entered to be 1, not 11: the later function
// replaces the earlier one.
TEST(SniperModeTest, EntersFromItsBundleAndKeepsItsSaveAcrossRestartsAndRuns) {
  const ScriptedGame game(kStory, {{"ResourcesData/Scenes/Sniper/SniperScene.scene", kSniperScene},
                                   {"ResourcesData/Scenes/Sniper/UI/Panels/HomePanel.prefab", R"({"layer": 5})"}});
  const Program::Outcome first = game.Play({"--frames", "2000"});
  ASSERT_THAT(first, EndsWell());
  // Two passes in one run: the first reads {} and saves stage 2, the second reads that back and so
  // does not restart again.
  EXPECT_THAT(first.out, HasSubstr("read {}\nread {\"stage\": 2}\n"));

  // The same game is played again with the first run's save in place, so the story passes once and
  // {} must not appear.
  const Program::Outcome second = game.Play({"--frames", "2000"});
  ASSERT_THAT(second, EndsWell());
  EXPECT_THAT(second.out, HasSubstr("read {\"stage\": 2}\n"));
  EXPECT_THAT(second.out, Not(HasSubstr("read {}")));
}

}  // namespace
}  // namespace motte::test
