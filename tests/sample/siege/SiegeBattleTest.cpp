/*
 * Plays whole battles of the siege field in the program and judges them by what a Lua story
 * asserts and prints. InTheBattle puts the common opening before each story, ScriptedGame takes
 * that text with the files from FieldFiles, and Play runs it for a number of frames with a chosen
 * seed. The story watches the battle from inside, through the callbacks it hands to
 * SiegeBattle.start. The C++ side then reads the outcome: how the run ended, the printed lines and
 * the error stream.
 */
#include <iostream>

#include "FieldFiles.h"
#include "support/ScriptedGame.h"
#include "support/Testing.h"

namespace motte::test {
namespace {

/// Leaves the loading window, opens the field, makes the sample's battle module the game's "SiegeBattleControler" and
/// gives the story the field's and the battle's tables as `SiegeField` and `SiegeBattle`.
std::string InTheBattle(std::string_view story) {
  // The pieces join into one Lua script, so the story sees the locals declared here and in the
  // opening, and runs only once the field has loaded. The battle module is put into Data before
  // the load begins. Both string views are turned into strings first, because a string and a
  // string_view do not add up with +.
  return std::string(kPastTheLoadingWindow) + R"(
    local SiegeField = require "LuaScript/Scenes/SiegeField.lua"
    local SiegeBattle = require "LuaScript/Scenes/SiegeBattle.lua"
    Data.SiegeBattleControler = SiegeBattle
    local isLoaded
    SiegeField.load(function() isLoaded = true end)
    await(function() return isLoaded end)
    SiegeField.viewBattle(SiegeBattle.FIELD.centre)
  )" + std::string(story);
}

// The battle played by the real program: the squads walk at each other, the footmen surround their targets, every
// soldier strikes on its cool-down, arrows fly with their tails and land on their targets, the struck flash, the dead
// grey, sink and vanish, each squad that falls reaches "TroopDead" once, every squad shows as many soldiers as its hit
// points allow (or one more, until its next hit), and with `isBattling` off nothing is decided until it is on again.
TEST(SiegeBattleTest, TheSquadsFightOnTheirCoolDownsAndFallAsTheirHitPointsDo) {
  // The callback only records; the checks run between frames. `flashes` is also a switch: while it
  // is nil, hits are not noted, so setting it for one frame collects the soldiers struck in that
  // frame. As an example of the count, a share of 0.8 gives 200 (0.24 + 0.448) = 137.6, so 138 or
  // 139 soldiers may stand. In `surrounded`, angles are folded into -180 to 180 before comparing:
  // with straight at -90, a soldier at bearing 0 is 90 degrees off and counts as beside its
  // target. `body` holds on to one casualty, since later deaths replace `lastBody` while the
  // battle goes on.
  const ScriptedGame game(InTheBattle(R"(
    local squads
    local attacks, flights, landed, flashes, deaths, lastBody, fell = {}, {}, 0, nil, 0, nil, {}
    local farthest = 0
    local function bearing(from, to) return math.deg(math.atan2(to.z - from.z, to.x - from.x)) end
    SiegeBattle.start(function(raised) squads = raised end, function(name, details)
      local now = Host.Clock.time
      if name == "attacked" then
        local times = attacks[details.soldier] or {cd = details.soldier.attackCD}
        table.insert(times, now)
        attacks[details.soldier] = times
      elseif name == "loosed" and #flights < 20 then
        table.insert(flights, {arrow = details.arrow, from = details.arrow.transform.position})
      elseif name == "landed" and details.targetAt then
        local off = details.at - details.targetAt
        farthest = math.max(farthest, Host.Vector2(off.x, off.z).magnitude)
        landed = landed + 1
      elseif name == "struck" and flashes then
        table.insert(flashes, {mono = details.soldier.sceneObject:GetComponent(GPUSkinningPlayerMono), at = now})
      elseif name == "died" then
        deaths = deaths + 1
        lastBody = {object = details.soldier.sceneObject, at = now, y = details.soldier.transform.position.y}
      elseif name == "fell" then
        table.insert(fell, details.squad.name)
      end
    end)
    await(function() return squads end)
    local blue, red = squads[1], squads[3]
    local function meanZ(squad)
      local sum, list = 0, squad.troop.armyList
      for index = 0, list.Count - 1 do sum = sum + list[index].transform.position.z end
      return sum / list.Count
    end
    local fromZ = {meanZ(blue), meanZ(red)}

    -- Each squad shows ceil(200 (0.3 f + 0.7 f²)) soldiers at the share f of its hit points. A hit takes one soldier
    -- at most, so after a hit that lowers that count by two the squad shows one more until a later hit catches up.
    local function countsFollow()
      for _, squad in ipairs(squads) do
        if not squad.isFallen then
          local f = squad.troop.hp / squad.troop.maxHp
          local allowed = math.ceil(200 * (0.3 * f + 0.7 * f * f))
          local standing = SiegeBattle.standing(squad)
          assert(standing == allowed or standing == allowed + 1,
                 ("%s shows %d soldiers where its hit points allow %d"):format(squad.name, standing, allowed))
        end
      end
    end

    -- How many of the squad's soldiers that have a target stand beside or behind it rather than before it, of how
    -- many have one: coming straight, a soldier stands on its own side of its target.
    local function surrounded(squad)
      local around, engaged = 0, 0
      local list = squad.troop.armyList
      local straight = squad.side.toward > 0 and -90 or 90
      for index = 0, list.Count - 1 do
        local soldier = list[index]
        local target = soldier.attackTargetArmy
        if target and not soldier.isDead then
          engaged = engaged + 1
          local off = math.abs((bearing(target.myPos, soldier.myPos) - straight + 180) % 360 - 180)
          if off > 45 then around = around + 1 end
        end
      end
      return around, engaged
    end
    local around, shared

    frames(64)
    assert(meanZ(blue) > fromZ[1] + 1 and meanZ(red) < fromZ[2] - 1, "the footmen did not walk at each other")
    await(function() return next(attacks) end)
    frames(96)
    -- Those struck in one frame flash to white and back to their side's colour within 0.2 s.
    flashes = {}
    frames(1)
    local struck = flashes
    flashes = nil
    assert(#struck > 0, "nobody was struck")
    frames(2)
    for _, flash in ipairs(struck) do
      local colour = flash.mono.Player.mpb:GetColor("_Color")
      assert(colour.g > 0.6, "a struck soldier does not flash")
    end
    frames(8)
    for _, flash in ipairs(struck) do expect(flash.mono.Player.mpb:GetColor("_Color").g < 0.5, true) end

    -- Arrows fly on their arcs with a tail behind them.
    local flight = assert(flights[1], "no arrow flew")
    local arrow = flight.arrow
    local tail = arrow.transform:Find("Tail").sceneObject:GetComponent(Host.MeshHolder).sharedMesh
    local head, back = tail.vertices[15], tail.vertices[1]
    assert((head - back).magnitude > 0.05, "the arrow has no tail")
    countsFollow()

    -- With the battle off, nothing is decided: no attack, no hit, no arrow flies.
    SiegeBattleData.isBattling = false
    frames(2)
    local hp, shots = {}, SiegeBattle.shots
    for index, squad in ipairs(squads) do hp[index] = squad.troop.hp end
    local function attackCount()
      local count = 0
      for _, times in pairs(attacks) do count = count + #times end
      return count
    end
    local attacked = attackCount()
    flashes = {}
    frames(64)
    for index, squad in ipairs(squads) do expect(squad.troop.hp, hp[index]) end
    expect(SiegeBattle.shots, shots)
    expect(attackCount(), attacked)
    expect(#flashes, 0)
    flashes = nil
    SiegeBattleData.isBattling = true
    print(("frozen at %d shots"):format(shots))

    -- The battle goes on until red's footmen have fallen.
    await(function()
      if Host.Clock.frameCount % 16 == 0 then countsFollow() end
      -- Once red's footmen are few, blue's share their targets.
      if not around and SiegeBattle.standing(squads[3]) < 40 then around, shared = surrounded(blue) end
      return squads[3].isFallen
    end)
    print(("%d of %d footmen that fight stand beside or behind their targets"):format(around, shared))
    assert(around > shared / 2, "the footmen do not surround their targets")
    assert(farthest < 1.5, ("an arrow landed %.2f aside of its target"):format(farthest))
    local body = assert(lastBody, "nobody died")

    -- Cool-downs: no soldier attacked again sooner than its cool-down.
    local counted = 0
    for _, times in pairs(attacks) do
      for index = 2, #times do
        assert(times[index] - times[index - 1] >= times.cd - 1e-3, "a soldier attacked within its cool-down")
        counted = counted + 1
      end
    end
    assert(counted > 100, "the soldiers attacked only once")
    expect(landed > 100, true)

    -- Each squad that fell was told once, as it fell.
    local told = {}
    for _, name in ipairs(fell) do
      assert(not told[name], name .. " fell twice")
      told[name] = true
    end
    for _, squad in ipairs(squads) do expect(told[squad.name] or false, squad.isFallen or false) end
    expect(#SiegeBattle.fallen, #fell)
    print("fell: " .. table.concat(fell, ", "))

    -- The last to die greyed from 1 s to 2 s after its death, sank after 10 s, and was gone after 13 s.
    local monos = body.object:GetComponentsInChildren(GPUSkinningPlayerMono)
    await(function() return Host.Clock.time > body.at + 1.5 end)
    local grey = monos[1].Player.mpb:GetFloat("_GreyFactor")
    assert(grey > 0.3 and grey < 0.7, "the body is not greying: " .. grey)
    await(function() return Host.Clock.time > body.at + 12 end)
    assert(body.object.transform.position.y < body.y - 0.5, "the body did not sink")
    await(function() return Host.Clock.time > body.at + 13.3 end)
    expect(Host.Object.IsAlive(body.object), false)
    print(("%d died; soldiers attacked again %d times; %d arrows landed on their targets"):format(
      deaths, counted, landed))
  )"),
                          FieldFiles());
  // The seed is fixed because the check on who fell depends on how this one battle goes. At 1/32 s
  // a frame, 3000 frames are about 94 s of play, which has to cover the fight and then the 13.3 s
  // that the last body is watched.
  const Program::Outcome outcome = game.Play({"--frames", "3000", "--set", "randomSeed=5"});
  ASSERT_THAT(outcome, EndsWell());
  // The names are joined with commas on one line, so the line break right after the name also
  // proves that no other squad had fallen by then.
  EXPECT_THAT(outcome.out, HasSubstr("fell: red footman\n"));
  // Shows the story's figures in the test's own output. The guard matters because substr throws
  // when it is given npos as its start.
  if (const size_t told = outcome.out.find("frozen at "); told != std::string::npos)
    std::cout << outcome.out.substr(told);
  // A run can end well and still have complained, so the error stream is searched too. The last
  // pattern matters in builds with ThreadSanitizer, which reports data races there.
  EXPECT_THAT(outcome.err, Not(AnyOf(HasSubstr("error: "), HasSubstr("warning: "), HasSubstr("ThreadSanitizer"))));
}

// Eight seconds into the battle, with arrows in the air and the footmen met, the picture depends on the seed alone.
TEST(SiegeBattleTest, TheSameSeedDrawsTheSameBattle) {
  // 256 frames at 1/32 s are the eight seconds. The colours are counted before the picture is
  // hashed, because two blank pictures would also have equal hashes. Every second pixel in each
  // direction is looked at, a quarter of them all. The tests compare channels with one another
  // instead of with fixed levels, so a soldier in shade still counts for its side.
  const ScriptedGame game(InTheBattle(R"(
    local squads
    SiegeBattle.start(function(raised) squads = raised end)
    await(function() return squads end)
    frames(256)
    local screen = Host.Screen.ReadPixels()
    -- Both sides show: pixels of each side's colour, lit or not.
    local blue, red = 0, 0
    for y = 0, Host.Screen.height - 1, 2 do
      for x = 0, Host.Screen.width - 1, 2 do
        local colour = screen:GetPixel(x, y)
        if colour.b > colour.r + 0.2 and colour.b > colour.g + 0.1 then blue = blue + 1 end
        if colour.r > colour.g + 0.3 and colour.r > colour.b + 0.2 then red = red + 1 end
      end
    end
    assert(blue > 200 and red > 200, ("blue %d and red %d pixels"):format(blue, red))
    print("picture " .. GPUSkinningUtil.MD5(screen:EncodePng()))
  )"),
                          FieldFiles());
  // Plays the same story once for each call and returns its "picture" line, so that only the seed
  // differs between runs.
  const auto picture = [&](const char* seed) {
    const Program::Outcome outcome = game.Play({"--frames", "600", "--size", "320x568", "--set", seed});
    // EXPECT rather than ASSERT, since a failing ASSERT returns without a value, which does not
    // compile in a lambda that returns a string.
    EXPECT_THAT(outcome, EndsWell());
    const size_t at = outcome.out.find("picture ");
    // A run that printed no picture gives an empty string. Otherwise the text stops before the
    // line break, leaving the word and the hash.
    return at == std::string::npos ? std::string() : outcome.out.substr(at, outcome.out.find('\n', at) - at);
  };
  const std::string first = picture("randomSeed=9");
  // Has to come before the comparison below: two runs that both failed to print would give equal
  // empty strings.
  ASSERT_THAT(first, StartsWith("picture "));
  EXPECT_EQ(picture("randomSeed=9"), first);
  // Guards against a seed that is ignored, with which the check above would pass as well.
  EXPECT_NE(picture("randomSeed=10"), first);
}

// A soft restart in the middle of a battle ends it cleanly, and the game that starts again fights a second one.
TEST(SiegeBattleTest, ASoftRestartEndsTheBattleAndASecondOneIsFought) {
  // The restart runs this story again from the top, so its locals are lost and the count of starts
  // is kept in LocalData: 1 in the first pass, 2 in the second. The first pass waits until more
  // than 50 arrows are loosed and the first squad is below 90 hit points, so that the restart
  // meets a battle in full swing. After asking for the restart it stays in forever(), or it would
  // run on into the checks meant for the second battle. The second pass looks for leftovers before
  // it starts a battle of its own, which would create the same things anew.
  const ScriptedGame game(InTheBattle(R"(
    local store = GameFrameWork.LocalData.instance
    local start = (store:GetData("BattleStarts") or 0) + 1
    store:SetData("BattleStarts", start)
    local squads, fell = nil, {}
    if start == 2 then
      -- The restart ended the first battle: nothing of it is left.
      expect(SiegeBattleData.isBattling, false)
      expect(Host.SceneObject.Find("Battle"), nil)
      expect(SiegeBulletBase.GetBullet("arrow"), nil)
    end
    SiegeBattle.start(function(raised) squads = raised end, function(name, details)
      if name == "fell" then table.insert(fell, details.squad.name) end
    end)
    await(function() return squads end)
    if start == 1 then
      -- In the thick of it: soldiers walking, striking and dying, arrows in the air.
      await(function() return SiegeBattle.shots > 50 and squads[1].troop.hp < 90 end)
      print(("battle 1 halted with %d arrows loosed"):format(SiegeBattle.shots))
      GameManager.instance:RestartGame()
      forever()
    end
    await(function() return #fell > 0 end)
    assert(SiegeBattle.shots > 0, "no arrow flew in the second battle")
    print("battle 2: " .. fell[1] .. " fell")
  )"),
                          FieldFiles());
  // One run holds both battles and the restart between them, hence more frames than the single
  // battle above: 4000 are 125 s at 1/32 s each.
  const Program::Outcome outcome = game.Play({"--frames", "4000", "--set", "randomSeed=2"});
  ASSERT_THAT(outcome, EndsWell());
  // Printed just before the restart is asked for, so it shows that the run did go through a first
  // battle.
  EXPECT_THAT(outcome.out, HasSubstr("battle 1 halted with "));
  // Only the first squad to fall is named here; the story ends without waiting for others.
  EXPECT_THAT(outcome.out, HasSubstr("battle 2: red footman fell"));
  EXPECT_THAT(outcome.err, Not(AnyOf(HasSubstr("error: "), HasSubstr("warning: "), HasSubstr("ThreadSanitizer"))));
}

}  // namespace
}  // namespace motte::test
