#include <fmt/format.h>

#include <iostream>
#include <sstream>

#include "host/files/Files.h"
#include "support/ScriptedGame.h"
#include "support/Testing.h"

namespace motte::test {
namespace {

/// The sample's city and resource map: their scenes, art, clips, shaders, scripts and the lord's figure, as the game
/// has them, with the tour's visit that plays them with the player's fingers.
std::map<std::string, std::string> CityFiles() {
  const std::string sample = MOTTE_SAMPLE;
  std::map<std::string, std::string> files;
  const auto take = [&](const std::string& layer, const std::string& path) {
    files[path] = Files::Read(fmt::format("{}/{}/{}", sample, layer, path));
  };
  for (const char* folder : {"ResourcesData/City_A", "ResourcesData/City_A/Anims", "ResourcesData/Models"}) {
    for (const std::string& name : Files::ListFiles(fmt::format("{}/game/{}", sample, folder)))
      take("game", fmt::format("{}/{}", folder, name));
  }
  for (const char* path :
       {"ResourcesData/Scenes/City.scene", "ResourcesData/Scenes/ResourceMap.scene", "ResourcesData/Siege_A/Ground.mat",
        "ResourcesData/Siege_A/Hero.controller", "ResourcesData/LuaScript/Scenes/CityScene.lua",
        "ResourcesData/LuaScript/Scenes/ResourceMapScene.lua", "ResourcesData/LuaScript/City/Building.lua",
        "ResourcesData/LuaScript/Game/CityData.lua", "ResourcesData/LuaScript/Core/Events.lua",
        "ResourcesData/LuaScript/Core/Meshes.lua"})
    take("game", path);
  for (const char* path : {"ResourcesData/LuaScript/Tour/CityVisit.lua", "ResourcesData/LuaScript/Tour/Robot.lua"})
    take("tour", path);
  return files;
}

// The city played by the real program with the player's fingers, each step printing what the camera and the scene
// did: the drag and its glide within the bounds, the pinch's steps between its caps with a tap that does not reach the
// keep and one that does, the close-up, the walkers, the opening's events in order, the day-light, the ripple, and the
// resource map's drag and glide.
TEST(CityTest, TheFingersMoveTheCityAndItsSceneComesAlive) {
  const ScriptedGame game(R"(
    local CityScene = require "LuaScript/Scenes/CityScene.lua"
    local ResourceMapScene = require "LuaScript/Scenes/ResourceMapScene.lua"
    local CityVisit = require "LuaScript/Tour/CityVisit.lua"
    local function say(format, ...) print("City: " .. format:format(...)) end
    local function open(scene)
      local isLoaded
      scene.load(function() isLoaded = true end)
      await(function() return isLoaded end)
      frames(2)
    end

    -- The framework reads the city's data through the global data, as the game's own has it.
    Data.CityData = require "LuaScript/Game/CityData.lua"
    Data.UserDeviceInfo = {isGpuSkin = true, memoryLevel = 3}
    -- The start's loading window would cover the city.
    GameFrameWork.WinsManager.instance:CloseWin("UI/GameStart/GameStartContent.prefab")
    open(CityScene)
    say("the camera starts at %s", CityVisit.where())
    CityVisit.depth(say)
    CityScene.startWalkers()
    CityVisit.walkers(say, {})
    CityVisit.pinchAndTap(say)
    frames(2)
    CityVisit.closeUp(say)
    CityVisit.leaveCloseUp()
    CityVisit.drag(say)
    CityVisit.ripple(say, function() return Host.Screen.ReadPixels() end)
    CityVisit.daylight(say)
    CityVisit.openArea(say)
    CityVisit.walkers(say)
    CityVisit.strides(say)
    open(ResourceMapScene)
    CityVisit.resourceMap(say)
    say("done")
  )",
                          CityFiles());
  const Program::Outcome outcome = game.Play({"--frames", "3000", "--set", "randomSeed=1"});
  ASSERT_THAT(outcome, EndsWell());

  // Out to the cap of 9 a tenth at a time, and back in to the cap of 6.
  std::string sizes;
  for (int tenths = 70; tenths < 90; ++tenths) sizes += fmt::format("{:.1f} ", tenths / 10.0);
  for (int tenths = 90; tenths > 60; --tenths) sizes += fmt::format("{:.1f} ", tenths / 10.0);
  EXPECT_THAT(outcome.out, HasSubstr("City: a pinch changed the size step by step: " + sizes + "6.0\n"));
  EXPECT_THAT(outcome.out, HasSubstr("City: a tap on the keep during the pinch did not reach it"));
  EXPECT_THAT(outcome.out, HasSubstr("City: a tap after the pinch reached the keep's script"));
  EXPECT_THAT(outcome.out, ContainsRegex("City: a flick moved the camera from \\(6.00, -45.00\\) at size 6.0 to x "
                                         "[0-9.]+ as the finger lifted, and it glided on for [1-9][0-9] frames"));
  EXPECT_THAT(outcome.out, HasSubstr("City: five long flicks stopped at (23.87, "));
  // The ripple lives 2 s, and ends at the first picture after that.
  EXPECT_THAT(outcome.out, ContainsRegex("City: a tap on the pond started a ripple that changed [0-9]+ points about "
                                         "it, and was gone 2.0[0-9] s later"));
  EXPECT_THAT(outcome.out, HasSubstr("City: the keep at noon is (0.70, 0.70, 0.70)"));
  EXPECT_THAT(outcome.out, HasSubstr("City: then the darkening faded out to a rate of 0.0, and the keep at noon is "
                                     "(1.00, 1.00, 1.00)"));
  EXPECT_THAT(outcome.out, HasSubstr("City: the new area opened: Bram idle, Wren idle, blood false, fire false, "
                                     "Wren shown true, Bram walk, Wren walk, Bram stand, Wren idle, fire true, "
                                     "blood true, blood false, Bram idle, fire false, Wren shown false; "
                                     "the bus heard fire 1 started, fire 1 ended\n"));
  // Each walker's animator shows its state's sprite.
  EXPECT_THAT(outcome.out,
              ContainsRegex("City: the walkers went: Ada from \\(0.[0-9], -45.3\\) to \\([0-9.]+, -45.3\\), "
                            "(walk as walk_[12]|wave as wave|sit as sit); Ben from \\(9.2, -4[0-9.]+\\) to "
                            "\\(9.2, -4[0-9.]+\\), (walk as walk_[12]|wave as wave)\n"));
  EXPECT_THAT(outcome.out, ContainsRegex("City: Ben walked as (walk_1, walk_2, walk_1|walk_2, walk_1, walk_2)"));
  EXPECT_THAT(outcome.out, HasSubstr("City: the city's camera keeps a depth texture on this device"));
  EXPECT_THAT(outcome.out, HasSubstr("City: done"));
  std::istringstream lines(outcome.out);
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("City: ")) std::cout << line << "\n";
  }
}

}  // namespace
}  // namespace motte::test
