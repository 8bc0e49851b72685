/*
 * Checks the small pieces that join the battle code to the Lua scripts: motion names and kinds,
 * the battle-wide data, the event bus, the report of a squad's death and the table behind a
 * soldier's item script. Most tests start a ScriptRuntime, act on one side and check the result on
 * the other. Values handed over with Set become Lua globals, and globals last from one Run to the
 * next.
 */
#include "host/scene/SceneObject.h"
#include "lib/events/EventManager.h"
#include "siege/battle/SiegeBattleData.h"
#include "siege/battle/SiegeMotionType.h"
#include "siege/battle/SiegeScripts.h"
#include "support/ScriptRuntime.h"
#include "support/Testing.h"
#include "ui/scripted/LuaItems.h"

namespace motte::test {
namespace {

TEST(SiegeMotionTypeTest, NamesAreMatchedLetterForLetter) {
  for (int value = 0; value < kSiegeMotionCount; ++value) {
    const auto motion = static_cast<SiegeMotionType>(value);
    EXPECT_EQ(ParseMotion(MotionName(motion)), motion) << value;
  }
  // The names mix cases, "stand" but "Standup", so a change of one letter's case makes the parse
  // fail. Values outside the enum get an empty name, which does not parse either.
  EXPECT_EQ(MotionName(SiegeMotionType::Standup), "Standup");
  EXPECT_EQ(ParseMotion("standup"), std::nullopt);
  EXPECT_EQ(ParseMotion("Stand"), std::nullopt);
  EXPECT_EQ(ParseMotion(""), std::nullopt);
  EXPECT_EQ(MotionName(static_cast<SiegeMotionType>(14)), "");
  EXPECT_EQ(MotionName(static_cast<SiegeMotionType>(-1)), "");

  std::vector<int> attacks, stands;
  // Runs from one below the first value up to the count itself, so numbers at both edges are tried
  // too and must not be taken for an attack or a stand.
  for (int value = -1; value <= kSiegeMotionCount; ++value) {
    if (IsAttackMotion(static_cast<SiegeMotionType>(value))) attacks.push_back(value);
    if (IsStandMotion(static_cast<SiegeMotionType>(value))) stands.push_back(value);
  }
  EXPECT_EQ(attacks, (std::vector<int>{1, 7, 8, 9}));
  EXPECT_EQ(stands, (std::vector<int>{0, 12, 13}));
}

TEST(SiegeBattleDataTest, ScriptsShareTheBattleWideData) {
  ScriptRuntime lua;
  // The first checks need the static data still at its starting values. Lists are indexed from 0
  // here, unlike Lua's own tables, and an unknown motion name raises an error instead of giving
  // nil.
  lua.Run(R"(
    expect(SiegeBattleData.gridSizeX, 0) expect(SiegeBattleData.gridSizeY, 0)
    expect(SiegeBattleData.isBattling, false)
    expect(SiegeBattleData.defendList.Count, 0) expect(SiegeBattleData.attackList.Count, 0)
    SiegeBattleData.gridSizeX, SiegeBattleData.gridSizeY, SiegeBattleData.isBattling = 2, 1.5, true
    local squad = {name = "vanguard"}
    SiegeBattleData.attackList:Add(squad)
    expect(SiegeBattleData.attackList[0], squad)
    expect(SiegeMotionType.stand, 0) expect(SiegeMotionType.Standup, 5) expect(SiegeMotionType.stand02, 13)
    fails("no such member", function() return SiegeMotionType.standup end)
  )");
  // Read back from C++ to show that the script wrote to the same data and not to a copy; the 1.5
  // keeps its fraction.
  EXPECT_EQ(SiegeBattleData::gridSizeX, 2);
  EXPECT_EQ(SiegeBattleData::gridSizeY, 1.5F);
  EXPECT_TRUE(SiegeBattleData::isBattling);
  EXPECT_EQ(SiegeBattleData::attackList->Count(), 1);
}

// An event's name is "SiegeEventType_" plus the given suffix. One with a sender reaches only the
// handlers registered for that sender, so "any", registered with no instance, misses the first.
// One without a sender reaches all three handlers of its name, in the order they were added.
// Nobody listens for suffix "2", so the five entries come from 1 + 1 + 0 + 3 calls.
TEST(SiegeScriptsTest, BattleEventsGoOnTheBusFromTheirSender) {
  const Handle<SceneObject> soldier = SceneObject::Create("Soldier");
  const Handle<SceneObject> other = SceneObject::Create("Other");
  std::vector<std::string> heard;
  const auto listen = [&](std::string_view name, const Value& instance, std::string_view label) {
    EventManager::instance().AddHandler(
        name,
        [&heard](const Value& self, std::string_view type, const Values& args) {
          heard.push_back(fmt::format("{} {} {}", self.ToString(), type, args.size()));
        },
        instance, label);
  };
  listen("SiegeEventType_1", {}, "any");
  listen("SiegeEventType_1", soldier, "soldier");
  listen("SiegeEventType_1", other, "other");
  listen("SiegeEventType_hit", soldier, "soldier");

  SendSiegeEvent(soldier, "1");
  SendSiegeEvent(soldier, "hit");
  SendSiegeEvent(soldier, "2");
  SendSiegeEvent({}, "1");
  EXPECT_EQ(heard, (std::vector<std::string>{"soldier SiegeEventType_1 0", "soldier SiegeEventType_hit 0",
                                             "any SiegeEventType_1 0", "soldier SiegeEventType_1 0",
                                             "other SiegeEventType_1 0"}));
}

TEST(SiegeScriptsTest, ASquadsDeathReachesTheScriptsBattleModule) {
  ScriptRuntime lua;
  lua.Run(R"(
    Data.SiegeBattleControler = {TroopDead = function(self, troop)
      dead = {self == Data.SiegeBattleControler, troop}
      return "ignored"
    end}
  )");
  const Handle<SceneObject> squad = SceneObject::Create("Squad");
  // Calls TroopDead as a method: the module arrives as self and the squad as the argument. What
  // the function returns has no effect.
  ReportTroopDead(squad);
  lua.Set("squad", squad);
  lua.Run("expect(dead[1], true) expect(dead[2], squad)");
}

TEST(SiegeScriptsTest, ASoldierStandsForTheTableOfItsItemScript) {
  ScriptRuntime lua(ScriptRuntime::Files{{"LuaScript/Soldier.lua", "function main() return {kind = 'soldier'} end"}});
  const Handle<SceneObject> plain = SceneObject::Create("Plain");
  EXPECT_TRUE(ScriptSelfOf(*plain).isNone());

  const Handle<SceneObject> soldier = SceneObject::Create("Soldier");
  // The object is inactive while the component is added, so luaPath is in place before activation
  // runs the script. The table returned by main is then what ScriptSelfOf gives; an object without
  // an item script gives none.
  soldier->SetActive(false);
  soldier->AddComponent<LuaItems>()->luaPath = "LuaScript/Soldier.lua";
  soldier->SetActive(true);
  lua.Set("table", ScriptSelfOf(*soldier));
  lua.Run("expect(table.kind, 'soldier')");
}

}  // namespace
}  // namespace motte::test
