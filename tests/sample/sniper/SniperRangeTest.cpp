/*
 * Plays one Lua story twice in the same ScriptedGame, to show that a result saved by one run is
 * read by the next. RangeFiles gathers the sample's files into a map from path to content, which
 * the game is built from together with the story. The story branches on the save it finds: an
 * empty one leads through the whole range, a filled one to a single check of the banner and an
 * early return. The order of the two runs therefore matters, and the C++ checks tell the branches
 * apart by the printed text.
 */
#include <fmt/format.h>

#include "host/files/Files.h"
#include "support/ScriptedGame.h"
#include "support/Testing.h"

namespace motte::test {
namespace {

/// The sample's sniper range: its scene, templates, pictures, materials, scripts and sounds, as the game has them.
std::map<std::string, std::string> RangeFiles() {
  const std::string game = MOTTE_SAMPLE_GAME;
  std::map<std::string, std::string> files;
  // The key is the path relative to the game's folder, while the file is read from the full path:
  // "Sounds/x" is read from game + "/Sounds/x" and stored under "Sounds/x". A path taken twice
  // just overwrites its own entry.
  const auto take = [&](const std::string& path) { files[path] = Files::Read(game + "/" + path); };
  // Subfolders such as UI and UI/Panels are listed by name beside their parents. A file that the
  // range starts to use from some other folder needs that folder added here.
  for (const char* folder :
       {"ResourcesData/Scenes/Sniper", "ResourcesData/Scenes/Sniper/UI", "ResourcesData/Scenes/Sniper/UI/Panels",
        "ResourcesData/Scenes/Sniper/Plot_F/Human", "ResourcesData/Scenes/Sniper/Room",
        "ResourcesData/Scenes/Sniper/Plot_F/Human/Meshes/Human", "ResourcesData/LuaScript/Sniper", "Sounds"}) {
    for (const std::string& name : Files::ListFiles(fmt::format("{}/{}", game, folder)))
      take(fmt::format("{}/{}", folder, name));
  }
  // From Scenes and Core the scripts are taken one by one, not by folder. A further module from
  // either folder that the range comes to require must be added to this list, or the story's game
  // will not be given it.
  for (const char* script : {"Scenes/SniperRange.lua", "Scenes/SniperProps.lua", "Core/Meshes.lua", "Core/Sound.lua"})
    take(fmt::format("ResourcesData/LuaScript/{}", script));
  return files;
}

// The first run enters the range, aims, shoots and saves; the second reads the save back and leaves it at that.
constexpr const char* kStory = R"(
  local SniperRange = require "LuaScript/Scenes/SniperRange.lua"
  Main.SniperUiBase = require "LuaScript/Sniper/SniperUiBase.lua"
  -- The sound bank is a loose file of the package, which the game installs as it starts.
  local installed
  CustomDataControler.instance:StartCustomDataCheck(function() installed = true end, function() end)
  await(function() return installed end)
  require("LuaScript/Core/Sound.lua").load()

  local entered = 0
  SniperRange.load(function() entered = entered + 1 end)
  local home = await(function() return SniperRange.views.HomePanel end)
  frames(30)
  expect(entered, 1)
  expect(SniperRange.entries, 1)
  expect(home.transform.parent, Vantrel_Core.UIManager.Instance:GetViewCanvas())
  local manager = Vantrel_Core.SniperGameManager.Instance
  local saved = manager:ReadData()
  print("read " .. saved)
  if saved ~= "{}" then
    expect(home.transform:Find("Banner/Best").sceneObject:GetComponent(Host.CanvasText).text, "Best: 6 rings")
    return
  end

  -- The scope zooms in on the right-hand target and shows its lens.
  local camera = SniperRange.camera()
  expect(camera.fieldOfView, 50)
  SniperRange.takeAim()
  await(function() return SniperRange.zoomed end)
  expect(math.abs(camera.fieldOfView - 10) < 1e-3, true)
  local scope = assert(SniperRange.views.ScopePanel)
  assert(scope.transform:Find("Lens").sceneObject:GetComponent(Host.CanvasImage).sprite, "the scope has no image")
  expect(SniperRange.views.HomePanel, nil)

  -- The ray from the middle of the view hits the pooled target's collider, in its bull's eye.
  local target = SniperRange.targets.Right
  expect(target.transform.parent, manager:GetBattleNode())
  local firedAt, firedAtGame = Host.Clock.unscaledTime, Host.Clock.time
  SniperRange.fire()
  local shot = assert(SniperRange.flying, "the shot missed")
  expect(shot.lane, "Right")
  expect(shot.target, target.transform)
  expect(shot.rings, 6)
  print(("hit the %s target at %.2f m"):format(shot.lane, shot.distance))

  -- The ring comes from the right, so the right speaker hears it louder.
  frames(1)
  local left, right = Host.AudioListener.MixPeaks(0.2)
  print(("heard %.3f on the left and %.3f on the right"):format(left, right))
  assert(right > 0.05 and right > 1.5 * left, "the ring does not come from the right")

  -- The flight lasts its second of real time at a quarter of the pace of the game's clock, then lands once.
  expect(Host.Clock.timeScale, 0.25)
  local landed = await(function() return SniperRange.shot end)
  local lasted, gameLasted = landed.landedAt - firedAt, landed.landedAtGame - firedAtGame
  print(("the flight took %.3f s, %.3f s of the game's time"):format(lasted, gameLasted))
  assert(math.abs(lasted - 1) < 0.07, "the flight took " .. lasted .. " s")
  assert(math.abs(gameLasted - 0.25 * lasted) < 0.01, "the game's clock ran at another pace")
  expect(Host.Clock.timeScale, 1)
  -- The pool took the target back and put the same one in its lane again.
  expect(landed.again, target)
  expect(target.activeSelf, true)
  await(function() return SniperRange.views.HomePanel end)
  print("saved " .. manager:ReadData())

  -- The human's four parts became "high", "low" and "lowest", each of its own meshes, every one coarser than the one
  -- before; which one a camera sees goes by his size in its view.
  local SniperProps = require "LuaScript/Scenes/SniperProps.lua"
  local find = Host.SceneObject.Find
  local human, ragdoll = SniperProps.human, SniperProps.ragdoll
  local lod = human:GetComponent(Host.LODGroup)
  expect(lod.lodCount, 3)
  local names, sizes = {}, {}
  for index, level in ipairs(lod:GetLODs()) do
    local renderer = level.renderers[1]
    names[index], sizes[index] = renderer.sceneObject.name, #renderer.sharedMesh.vertices
  end
  expect(table.concat(names, " "), "high low lowest")
  print("the levels have " .. table.concat(sizes, ", ") .. " vertices")
  assert(sizes[1] > sizes[2] and sizes[2] > sizes[3] and sizes[3] > 0, "the levels do not each have coarser meshes")
  expect(human.transform:Find("Torso").sceneObject.activeSelf, false)
  local hide = camera.transform.position
  local levels = {}
  for _, metres in ipairs({4, 18, 40}) do
    camera.transform.position = human.transform.position + Host.Vector3(0, 1.6, -metres)
    table.insert(levels, lod:LevelFor(camera))
  end
  camera.transform.position = hide
  expect(table.concat(levels, " "), "0 1 2")

  -- A round in his chest knocks him down: the parts turn dynamic and fall onto the meadow.
  local hips = human.transform:Find("Hips")
  local chest = human.transform:Find("Hips/Spine/Spine1/Chest")
  local standing, standingZ = chest.position.y, chest.position.z
  camera.transform:LookAt(chest.position + Host.Vector3(0, 0.08, 0))
  local flying = SniperRange.flying
  SniperRange.fire()
  expect(SniperRange.flying, flying)
  expect(ragdoll.isRagdolled, true)
  -- The hit reached the device's helper as the light impact's pattern.
  local helper = Host.DeviceObject.FindClass("com.game.android.androidcustomframe.AndroidCustomManager")
  expect(table.concat(helper:Invoke("lastVibration"), " "), "0 15")
  frames(90)
  print(("the chest fell from %.2f m to %.2f m, the hips lie at %.2f m"):format(standing, chest.position.y,
                                                                               hips.position.y))
  assert(chest.position.y < 0.5 and hips.position.y > 0 and hips.position.y < 0.5, "he did not fall onto the meadow")
  -- The round came from the hide, so he fell away from it.
  assert(chest.position.z > standingZ + 0.5, "he fell the wrong way")

  -- A round breaks the crate into pieces that fall onto the meadow; the cuts are drawn from the seeded source.
  Host.Random.InitState(2)
  local crate = SniperProps.crate
  camera.transform:LookAt(crate.transform.position)
  SniperRange.fire()
  expect(crate.activeSelf, false)
  local pieces = crate.transform.parent:Find("Crate pieces")
  local count = pieces.childCount
  assert(count >= 4, "the crate broke into " .. count .. " pieces")
  local function heights()
    local ys = {}
    for i = 0, count - 1 do ys[i + 1] = pieces:GetChild(i).position.y end
    return ys
  end
  local before = heights()
  frames(90)
  local drop, lowest, highest = 0, math.huge, -math.huge
  for i, y in ipairs(heights()) do
    drop, lowest, highest = math.max(drop, before[i] - y), math.min(lowest, y), math.max(highest, y)
  end
  print(("the crate broke into %d pieces, one of which fell %.2f m"):format(count, drop))
  assert(drop > 0.2, "no piece fell")
  assert(lowest > -0.05 and highest < 0.45, "the pieces did not come to rest on the meadow")

  -- The lamp's flare shows over the hide's view until the cut-scene slides the shutter in front of it.
  camera.transform.rotation = Host.Quaternion.identity
  local flare = find("Lamp"):GetComponent(Host.LensFlare)
  local function shown()
    frames(1)
    Host.Screen.ReadPixels()
    return flare.isVisible
  end
  expect(shown(), true)
  local shutter = find("Show/Shutter")
  local from = shutter.transform.position.x
  expect(SniperRange.playShow(), 3)
  frames(60)
  local midway = shutter.transform.position.x
  expect(shutter.transform:Find("Flag").sceneObject.activeSelf, false)
  await(function() return find("Show"):GetComponent(Host.CutScene).remainingTime == 0 end)
  print(("the shutter slid from x = %.1f through %.1f to %.1f"):format(from, midway, shutter.transform.position.x))
  assert(from < midway and midway < shutter.transform.position.x, "the shutter did not slide")
  expect(shutter.transform:Find("Flag").sceneObject.activeSelf, true)
  expect(shown(), false)

  -- The hut under its two light-map sets: warm and bright by day, dim and blue by night, as the hide's camera draws it.
  camera.transform.position = Host.Vector3(-9, 1.3, -1.5)
  camera.transform:LookAt(Host.Vector3(-9, 1.3, 3.4))
  camera.targetTexture = Host.RenderTexture(64, 64)
  local function wall(title)
    SniperProps.lightRoom(title)
    camera:Render()
    return camera.targetTexture:GetPixel(32, 32)
  end
  local day, night = wall("Day"), wall("Night")
  expect(#Host.SceneLightmaps.lightmaps, 1)
  print(("the back wall is (%.2f, %.2f, %.2f) by day and (%.2f, %.2f, %.2f) by night"):format(day.r, day.g, day.b,
                                                                                         night.r, night.g, night.b))
  assert(day.r > 0.6 and day.r > day.b, "the day's set does not light the wall warmly")
  assert(night.r < 0.35 and night.b > night.r, "the night's set does not light the wall dimly and blue")
  expect(Host.SceneLighting.ambientMode, Host.AmbientMode.Flat)
  SniperProps.unlightRoom()
  expect(#Host.SceneLightmaps.lightmaps, 0)
  camera.targetTexture = nil
)";

// Some steps of the story prepare later ones. The camera returns to the hide after the
// level-of-detail check at 4, 18 and 40 metres, because the next rounds are fired from there and
// the human must fall away from it. The random source is seeded just before the crate is shot, so
// that its cuts repeat. The pixels are read before the flare's visibility is asked for, so that
// the answer belongs to a freshly drawn frame.
TEST(SniperRangeTest, EntersAimsHitsHearsFliesAndKeepsTheBestAcrossRuns) {
  // The flight is measured on two clocks. At a time scale of 0.25, a flight of 1 s in unscaled
  // time must take about 0.25 s of game time; the story allows 0.07 s of error on the first and
  // 0.01 s on the second. Both starting times are read before the shot is fired, so the whole
  // flight lies between them and the landing.
  ScriptedGame game(kStory, RangeFiles());
  // The text is one member without outer braces, not a complete JSON document. It is set before
  // the first Play and stays in place for the second.
  game.config = R"("layers": {"Body": 8, "NpcItem": 9})";
  // The long branch asks for 273 frames by number (30 + 1 + 90 + 90 + 1 + 60 + 1), and its awaits
  // for the panels, the zoom, the flight and the cut-scene take more on top; 1200 leaves room for
  // both. This run goes on to measure the mixed sound, which the second run returns too early to
  // do, and it alone is given soundInMemory.
  const Program::Outcome first = game.Play({"--frames", "1200", "--set", "soundInMemory=true"});
  ASSERT_THAT(first, EndsWell());
  // The line break ties the two messages together: the save was empty, and the next thing printed
  // was the hit. An old save would have sent the story into its short branch, which prints no hit.
  EXPECT_THAT(first.out, HasSubstr("read {}\nhit the Right target at "));
  // The 6 is the number of rings that the story expects of its shot at the right-hand target. This
  // line is printed before the rounds at the human and the crate are fired.
  EXPECT_THAT(first.out, HasSubstr("saved {\"best\":6}"));
  // The measured numbers in this and the following lines are left open here, since the script
  // bounds them itself with its asserts.
  EXPECT_THAT(first.out, HasSubstr("the levels have "));
  EXPECT_THAT(first.out, HasSubstr("the chest fell from "));
  EXPECT_THAT(first.out, HasSubstr("the crate broke into "));
  // The start is fixed at -10.0, as the script prints it to one decimal. The midway and end
  // positions stay open; the script requires them to grow in that order.
  EXPECT_THAT(first.out, HasSubstr("the shutter slid from x = -10.0 through "));
  // Nothing in the script waits for frames after this line is printed, so its presence shows that
  // no earlier await used up the frames.
  EXPECT_THAT(first.out, HasSubstr("the back wall is ("));

  // Play is called on the same game object, because this run depends on the save that the first
  // one left. Had the first run ended badly, the ASSERT_THAT above would have left the test before
  // reaching this.
  const Program::Outcome second = game.Play({"--frames", "1200"});
  ASSERT_THAT(second, EndsWell());
  // The value must still be 6 and nothing may follow it on the line, so the later rounds at the
  // human and the crate did not change the saved best. After this line the script compares the
  // banner with "Best: 6 rings" and returns.
  EXPECT_THAT(second.out, HasSubstr("read {\"best\":6}\n"));
}

}  // namespace
}  // namespace motte::test
