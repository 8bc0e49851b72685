/*
 * Plays short scripted games that load, switch and unload scenes, and checks the order in which
 * each scene's steps are called. PlayWithScenes puts a recording prelude before each test's story
 * and supplies the scene files. The story asks for scenes through LevelManager, lets frames pass
 * with heard() and compares the record, and EndsWell judges the finished game.
 */
#include "support/ScriptedGame.h"
#include "support/Testing.h"

namespace motte::test {
namespace {

Program::Outcome PlayWithScenes(std::string_view story) {
  // heard() plays eight frames, then returns and clears the notes, so each expectation covers only
  // what happened since the last one. A step is marked "=" when its argument is true, as when City
  // is loaded over City. OldCity is registered first and its file name ends in "City.scene", so a
  // loose match by name would run its steps instead.
  constexpr std::string_view kPrelude = R"(
    local levels, calls = LevelManager.instance, {}
    local function note(text) calls[#calls + 1] = text end
    local function heard() frames(8) local text = table.concat(calls, " ") calls = {} return text end
    for _, name in ipairs{"OldCity", "City", "Fog", "SniperScene"} do
      local scene = {}
      for _, step in ipairs{"BeforeInit", "Init", "BeforeDispose", "Dispose"} do
        scene[step] = function(_, same) note(name .. "." .. step .. (same and "=" or "")) end
      end
      scene.Update = function() updated = name end
      LuaScene(scene, name .. ".scene")
    end
    for event, text in pairs{SCENE_CHANGE_DISPOSE = "changed", UPLOAD_INFO = "reported"} do
      GameFrameWork.EventManager.instance:AddHandler(event, function() note(text) end, nil, nil)
    end
  )";
  // Only City has a main camera, ten units from the origin, which gives the distance of 10; after
  // the change to Fog, main_camera is nil.
  const std::string withCamera =
      R"({"objects": [{"name": "Eye", "tag": "MainCamera", "position": [0, 0, -10], "components": [{"class": "Camera"}]}]})";
  // Prelude and story are joined into one chunk because the story uses the prelude's locals.
  return ScriptedGame(std::string(kPrelude).append(story),
                      {{"ResourcesData/Scenes/City.scene", withCamera},
                       {"ResourcesData/Scenes/Fog.scene", R"({"objects": [{"name": "Mist"}]})"},
                       {"ResourcesData/Scenes/SniperScene.scene", R"({"objects": []})"},
                       {"ResourcesData/Common.txt", "shared"}})
      .Play();
}

TEST(LevelManagerTest, AChangeTakesBothScenesThroughTheirSteps) {
  // Fog, requested while City is still loading, is ignored. In a full change the old scene's
  // BeforeDispose comes first, then the new BeforeInit, the old Dispose, the change event, the new
  // Init and the report. SniperScene gets no further than BeforeInit here, and Fog's Dispose does
  // not run either.
  EXPECT_THAT(PlayWithScenes(R"(
    levels:LoadLevel("City.scene", {"Common.txt"}, true)
    levels:LoadLevel("Fog.scene", nil, true)
    expect(heard(), "City.BeforeInit changed City.Init reported") expect(updated, "City")
    local cameras = CameraManager.instance
    expect(cameras:CameraDistance(Host.Vector3.zero), 10) expect(cameras:ToviW(), 640)
    assert(cameras:WorldToUI(Host.Vector3(0, 0, 5), 1).magnitude < 1e-4)

    levels:LoadLevel("City.scene", {}, true)
    expect(heard(), "City.BeforeDispose= City.BeforeInit= City.Dispose= changed City.Init= reported")
    levels:LoadLevel("Fog.scene", nil, true)
    expect(heard(), "City.BeforeDispose Fog.BeforeInit City.Dispose changed Fog.Init reported")
    expect(cameras.main_camera, nil)
    levels:LoadLevel("SniperScene.scene", nil, true)
    updated = nil
    expect(heard(), "Fog.BeforeDispose SniperScene.BeforeInit") expect(updated ~= "City", true)
  )"),
              EndsWell());
}

TEST(LevelManagerTest, AMainScriptWithoutUpdateListsStillTakesTheScenesThroughTheirSteps) {
  // Without the two list functions the steps still run, but the scene's Update is never called, so
  // updated stays nil.
  EXPECT_THAT(PlayWithScenes(R"(
    GameFrameWork.LuaManager.addLuaUpdate, GameFrameWork.LuaManager.removeLuaUpdate = nil, nil
    levels:LoadLevel("City.scene", nil, true)
    levels:LoadLevel("Fog.scene", nil, true)
    expect(heard(), "City.BeforeInit changed City.Init reported") expect(updated, nil)
  )"),
              EndsWell());
}

TEST(LevelManagerTest, AnAddedSceneIsFoundByItsExactName) {
  // A second add of a loaded scene and the unloading of one that was not added do nothing. A scene
  // unloaded before its load finishes gets BeforeInit, BeforeDispose and Dispose but no Init, and
  // can be added again at once. Destroy during a load ends in GameStart with no current scene.
  EXPECT_THAT(PlayWithScenes(R"(
    levels:LoadAddLevel("City.scene") levels:LoadAddLevel("City.scene")
    expect(heard(), "City.BeforeInit City.Init") assert(Host.SceneObject.Find("Eye"))
    levels:UnLoadAddLevel("City.scene") levels:UnLoadAddLevel("Fog.scene")
    expect(heard(), "City.BeforeDispose City.Dispose") assert(not Host.SceneObject.Find("Eye"))

    levels:LoadAddLevel("Fog.scene") levels:UnLoadAddLevel("Fog.scene") levels:LoadAddLevel("Fog.scene")
    expect(heard(), "Fog.BeforeInit Fog.BeforeDispose Fog.Dispose Fog.BeforeInit Fog.Init")
    levels:UnLoadAddLevel("Fog.scene")
    levels:LoadAddLevel("Fog.scene") levels:UnLoadAddLevel("Fog.scene")
    heard() assert(not Host.SceneObject.Find("Mist"))
    levels:LoadLevel("City.scene", nil, true) levels:Destroy()
    heard() expect(Host.Scenes.activeName, "GameStart") expect(levels.curSceneName, nil)
  )"),
              EndsWell());
}

}  // namespace
}  // namespace motte::test
