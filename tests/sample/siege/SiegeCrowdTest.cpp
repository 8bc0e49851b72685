#include "FieldFiles.h"
#include "support/ScriptedGame.h"
#include "support/Testing.h"

namespace motte::test {
namespace {

/// Leaves the loading window, opens the field and gives the story the field's table as `SiegeField`, the clock standing
/// still.
std::string InTheField(std::string_view story) {
  return std::string(kPastTheLoadingWindow) + R"(
    local SiegeField = require "LuaScript/Scenes/SiegeField.lua"
    local isLoaded
    SiegeField.load(function() isLoaded = true end)
    await(function() return isLoaded end)
    Host.Clock.timeScale = 0
    frames(2)
    -- The picture of the scene as it stands, and its draw calls.
    local function draw()
      local screen = Host.Screen.ReadPixels()
      return Host.Drawing.drawCalls, screen
    end
  )" + std::string(story);
}

// The crowd of 2,000 soldiers, each on its own clip and time, costs one instanced call a level of detail: the near rows
// draw the full mesh, the far ones the lower mesh, and those out of view are culled.
TEST(SiegeCrowdTest, TwoThousandSoldiersCostOneCallALevelOfDetail) {
  const ScriptedGame game(InTheField(R"(
    frames(1)
    local bare = draw()
    local monos
    SiegeField.raiseCrowd(function(raised) monos = raised end)
    await(function() return monos end)
    frames(2)
    local calls = draw()
    expect(#monos, 2000)

    local camera = SiegeField.rig.transform:Find("CameraNeck")
    local bands, clips, starts = {near = 0, far = 0, hidden = 0}, {}, {}
    local full, lower = monos[1].mesh, monos[1].anim.lodMeshes[1]
    assert(lower and lower ~= full, "the soldier has no lower mesh")
    local nearest, radius = monos[1].anim.lodDistances[1], monos[1].anim.sphereRadius
    for _, mono in ipairs(monos) do
      local player = mono.Player
      clips[player.PlayingClipName] = true
      starts[("%.2f"):format(player.NormalizedTime)] = true
      if not player.Visible then
        -- Drawn, it would show a pose and a mesh of when it was last in view.
        assert(not mono.sceneObject:GetComponent(Host.MeshRenderer).isVisible, "a soldier out of view is drawn")
        bands.hidden = bands.hidden + 1
      else
        -- Bands count from the edge of the soldier's sphere.
        local distance = (mono.transform.position - camera.position).magnitude - radius
        local band = SiegeField.meshOf(mono) == lower and "far" or "near"
        assert(SiegeField.meshOf(mono) == (band == "far" and lower or full), "a soldier draws no mesh of its own")
        expect(band, distance < nearest and "near" or "far")
        bands[band] = bands[band] + 1
      end
    end
    expect(clips.stand and clips.run, true)
    local count = 0
    for _ in pairs(starts) do count = count + 1 end
    assert(count > 50, "the soldiers start together")
    assert(bands.near > 50 and bands.far > 500 and bands.hidden > 100,
           ("near %d, far %d, hidden %d"):format(bands.near, bands.far, bands.hidden))
    print(("draw calls %d, then %d with the crowd; near %d, far %d, hidden %d"):format(bare, calls, bands.near,
          bands.far, bands.hidden))
    -- A material and two meshes: at most two calls more, and at least one, since soldiers show.
    assert(calls > bare and calls <= bare + 2, ("the crowd cost %d calls"):format(calls - bare))

    -- As they play on, the crowd's cost stays the same.
    Host.Clock.timeScale = 1
    frames(20)
    expect(draw(), calls)
  )"),
                          FieldFiles());
  const Program::Outcome outcome = game.Play({"--frames", "400"});
  ASSERT_THAT(outcome, EndsWell());
  EXPECT_THAT(outcome.out, HasSubstr("draw calls "));
}

// The figure played from its bone bake on the GPU and as a flip-book of baked meshes shows the same shape at the same
// time: in its first frame, and some frames into its run, where it has moved.
TEST(SiegeCrowdTest, TheFigurePlayedTwoWaysShowsOneShape) {
  const ScriptedGame game(InTheField(R"(
    local figures
    SiegeField.standFigures("run", function(stood) figures = stood end)
    await(function() return figures end)
    frames(3)
    local first = {SiegeField.silhouettes(select(2, draw()))}
    -- Eleven steps of 1/32 s: a third of the way into frame 10 of the clip, away from a frame's edge.
    Host.Clock.timeScale = 1
    frames(11)
    Host.Clock.timeScale = 0
    frames(3)
    expect(figures.flipbook.curMotionName, "run")
    expect(figures.skinned.Player.lastPlayingFrameIndex, 10)
    local later = {SiegeField.silhouettes(select(2, draw()))}
    local function share(a, b) return SiegeField.shapeDifference(a, b) / math.max(a.count, 1) end
    for _, shapes in ipairs({first, later}) do
      assert(shapes[1].count > 300, "the figure is too small to tell: " .. shapes[1].count)
      -- The two are rounded apart along their edges, no more: at most 3 % of the shape.
      local apart = share(shapes[1], shapes[2])
      print(("%d pixels, %.3f apart"):format(shapes[1].count, apart))
      assert(apart <= 0.03, "the two figures differ")
    end
    local moved = share(first[1], later[1])
    print(("moved %.3f"):format(moved))
    assert(moved > 0.1, "the figure did not move")
  )"),
                          FieldFiles());
  const Program::Outcome outcome = game.Play({"--frames", "400", "--size", "320x480"});
  ASSERT_THAT(outcome, EndsWell());
  EXPECT_THAT(outcome.out, HasSubstr("moved "));
}

// A soldier's footfall on frame 12 of its run is heard once a stride, whether a frame of the game passes one frame of
// the clip or six.
class SiegeCrowdEvents : public TestWithParam<const char*> {};

TEST_P(SiegeCrowdEvents, AFrameEventFiresOncePerLoop) {
  ScriptedGame game(InTheField(R"(
    local monos
    SiegeField.raiseCrowd(function(raised) monos = raised end)
    await(function() return monos end)
    local player = monos[1].Player
    player.CullingMode = 0
    player:Play("run", true)
    local heard, loops, last = {}, 0, 0
    player.onAnimEvent = function(_, id) table.insert(heard, {id = id, loop = loops}) end
    Host.Clock.timeScale = 1
    -- Eight strides of 0.8 s, counting the wraps of the clip.
    local start = Host.Clock.time
    await(function()
      local now = player.NormalizedTime
      if now < last then loops = loops + 1 end
      last = now
      return Host.Clock.time - start >= 6.4 - 1e-4
    end)
    expect(#heard, 8)
    for index, event in ipairs(heard) do
      expect(event.id, 2)
      expect(event.loop, index - 1)
    end
    print(("heard %d footfalls in %d loops"):format(#heard, loops))
  )"),
                    FieldFiles());
  game.step = GetParam();
  const Program::Outcome outcome = game.Play({"--frames", "600"});
  ASSERT_THAT(outcome, EndsWell());
  EXPECT_THAT(outcome.out, HasSubstr("heard 8 footfalls in "));
}

INSTANTIATE_TEST_SUITE_P(ThirtyAndFiveFramesASecond, SiegeCrowdEvents, testing::Values("0.0333333", "0.2"));

}  // namespace
}  // namespace motte::test
