/*
 * Plays one Lua script in a ScriptedGame that holds the field's files, then judges the run from
 * outside by its outcome and its printed text. The script notes the starting positions and the
 * gaze, calls SiegeField.play, samples the run frame by frame and then holds the recorded moments
 * against time windows. The C++ checks come after the game has ended, so the script's printed
 * lines are what tells them how far the story got.
 */
#include <iostream>

#include "FieldFiles.h"
#include "support/ScriptedGame.h"
#include "support/Testing.h"

namespace motte::test {
namespace {

// The field's story played by the real program, with the times at which its moments came: the hero stands, runs to
// the wall at a rate that follows its speed while the camera rig follows it, stands on arrival and is told once, its
// blow reaches the bus as a clip event, the struck wall alone flushes, and the camera turns to that wall.
TEST(SiegeFieldTest, TheStoryOfTheFieldComesInOrderAndOnTime) {
  // The await that samples the run also checks it, and its asserts would pass without a single
  // sample; the demand for more than 60 strides rules that out. With normalMoveMovieSpeed at 400,
  // for example, a step of 0.4 must give a rate of 0.4 * 1000 / 400 = 1. Frames without a step,
  // and those from the arrival on, are skipped. The 60 frames after the last moments leave time
  // for a wrongly repeated arrival to be heard and for the rig to close up to within 0.05.
  const ScriptedGame game(R"(
    local SiegeField = require "LuaScript/Scenes/SiegeField.lua"
    local isLoaded
    SiegeField.load(function() isLoaded = true end)
    await(function() return isLoaded end)
    local hero, rig, walls = SiegeField.hero, SiegeField.rig, SiegeField.walls
    local animator = hero._anims[1]
    frames(2)
    expect(hero.curMotionName, "stand")
    local heroFrom, rigFrom = hero.transform.position, rig.transform.position
    -- The figure faces the way that its actor goes: its toes lie ahead of its feet.
    local foot = hero.transform:Find("Body/Hips/LeftUpperLeg/LeftLowerLeg/LeftFoot")
    local ahead = Host.Vector3.Dot(foot:Find("LeftToe").position - foot.position, hero.transform.forward)
    assert(ahead > 0.1, "the figure faces backwards")
    local before = SiegeField.gazeOffset(walls.struck)

    local start, heard, moved = Host.Clock.time, {}, {}
    SiegeField.play(function(name, time, details)
      table.insert(heard, name)
      print(("%s at %.3f s"):format(name, time - start))
      if name == "arrived" then
        moved.hero = (hero.transform.position - heroFrom).magnitude
        moved.rig = (rig.transform.position - rigFrom).magnitude
      end
    end)

    -- Every frame of the run, the rate of the run clip is the speed of that step over the speed of rate 1, and the
    -- speed only grows.
    local last, rate, strides = hero.transform.position, 0, 0
    await(function()
      local at = hero.transform.position
      local step = (at - last).magnitude
      last = at
      if hero.curMotionName == "run" and step > 0 and not SiegeField.moment("arrived") then
        local now = animator:GetFloat("runMotionSpeed")
        assert(math.abs(now - step * 1000 / hero.normalMoveMovieSpeed) < 1e-3, "the rate does not follow the speed")
        assert(now >= rate, "the speed fell")
        rate, strides = now, strides + 1
      end
      return SiegeField.moment("tinted") and SiegeField.moment("turned")
    end)
    frames(60)

    local function at(name) return assert(SiegeField.moment(name), name) - start end
    local sent, running, arrived, struck = at("sent"), at("running"), at("arrived"), at("struck")
    local tinted, turned = at("tinted"), at("turned")
    assert(math.abs(sent - 1) < 0.04, "it did not stand for a second")
    assert(running > sent and running < sent + 0.1, "it did not start running at once")
    assert(arrived > sent + 2.5 and arrived < sent + 3.6, "the run took " .. (arrived - sent) .. " s")
    assert(struck > arrived + 0.45 and struck < arrived + 0.7, "the blow landed after " .. (struck - arrived) .. " s")
    -- It flushes 0.3 s after the blow, and the watch sees that on one of the next two frames.
    assert(tinted >= struck + 0.3 and tinted < struck + 0.37, "the wall flushed after " .. (tinted - struck) .. " s")
    assert(turned > struck and turned < struck + 2, "the camera turned after " .. (turned - struck) .. " s")

    local count = 0
    for _, name in ipairs(heard) do count = count + (name == "arrived" and 1 or 0) end
    expect(count, 1)
    expect(strides > 60, true)
    expect(rate > 0.99 and rate <= 1, true)
    local stop = hero.transform.position
    expect(math.abs(stop.x + 1.6) + math.abs(stop.z - 6) < 1e-4, true)
    expect(hero.curMotionName, "stand")

    -- The rig eased after the hero: it had come part of the way on arrival, and has caught up since.
    assert(moved.rig > 0.5 * moved.hero and moved.rig < moved.hero, "the rig did not ease after the hero")
    local offset = (rig.transform.position - hero.transform.position) - (rigFrom - heroFrom)
    assert(offset.magnitude < 0.05, "the rig did not catch up")
    assert(before > 10 and SiegeField.gazeOffset(walls.struck) < 0.5, "the camera did not turn to the wall")

    -- The struck wall flushed; the other, of the same template, keeps the stone's colour.
    local flushed, other = SiegeField.colourOf(walls.struck), SiegeField.colourOf(walls.other)
    expect(math.abs(flushed.r - 0.86) + math.abs(flushed.g - 0.32) < 1e-3, true)
    expect(math.abs(other.r - 0xc9 / 255) + math.abs(other.g - 0xbc / 255) + math.abs(other.b - 0xa4 / 255) < 1e-3,
           true)
    print("heard " .. table.concat(heard, ", "))
  )",
                          FieldFiles());
  // The story takes some 240 frames; a story that stalls ends with the frames, without its last line.
  const Program::Outcome outcome = game.Play({"--frames", "600"});
  // A failed ASSERT_THAT leaves the test at once, so a run that ended badly is reported here
  // without further failures about its missing text.
  ASSERT_THAT(outcome, EndsWell());
  // The script prints this line last, after its own checks, so finding it shows that the story ran
  // to its end. The text stops after "struck, " because tinted and turned may come in either
  // order: their time windows after the blow overlap.
  EXPECT_THAT(outcome.out, HasSubstr("heard sent, running, arrived, struck, "));
  EXPECT_THAT(outcome.out, HasSubstr("arrived at "));
  // Copies the timings into the test's log and decides nothing. The check against npos is needed
  // because substr throws when its start lies beyond the end of the string.
  if (const size_t times = outcome.out.find("sent at "); times != std::string::npos)
    std::cout << outcome.out.substr(times);
}

}  // namespace
}  // namespace motte::test
