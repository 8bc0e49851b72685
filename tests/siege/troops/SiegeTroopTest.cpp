/*
 * Puts squads into a small battle world and checks how they take damage, die, walk, choose targets
 * and call their handlers. Squad builds a troop with a given number of soldiers, SoldierOf picks
 * one, and Frames runs the battle so that the troop can decide and move. Damage goes from a
 * soldier to its troop, which keeps the hit points and answers whether the struck soldier must
 * die. The battle switches in SiegeBattleData and the search callback are static, so a change to
 * them affects all squads. Many squads have no soldiers, because their decisions depend on the
 * troop alone.
 */
#include <numbers>
#include <unordered_map>

#include "siege/BattleWorld.h"
#include "siege/troops/SiegeBossTroop.h"
#include "siege/troops/SiegeLocateTroop.h"
#include "support/LogCapture.h"
#include "support/ScriptRuntime.h"

namespace motte::test {
namespace {

using Troop = SiegeTroopBase;
using enum SiegeMotionType;

class SiegeTroopTest : public BattleWorld {};

TEST_F(SiegeTroopTest, TheSoldierCountFollowsTheHitPointsOneSoldierAHit) {
  struct Case {
    float damage;
    bool mustDie;
    int left;
  };
  // 10 soldiers, 20 hit points, a linear share of 0.3: 15 left allows ceil(6.1875) = 7; 19 left allows 10.
  for (const Case& hit : {Case{5, true, 9}, Case{1, false, 10}}) {
    // With r the share of hit points left, 6.1875 is 10 × (0.3 × r + 0.7 × r²) at r = 0.75. At r =
    // 0.95 the same sum gives 9.1675, rounded up to 10, so nobody has to fall.
    const Handle<Troop> troop = Squad("Squad", {0, 0, 10}, true, 10);
    const Handle<SiegeArmyBehaviorBase> struck = SoldierOf(troop, 3);
    EXPECT_EQ(troop->DamageHandler(hit.damage, struck), hit.mustDie) << hit.damage;
    // Seven would be allowed after the first hit, yet nine remain: one hit takes at most the
    // soldier it struck.
    EXPECT_EQ(troop->armyList()->Count(), hit.left);
    EXPECT_EQ(troop->armyList()->Contains(Value(struck)), !hit.mustDie);
    troop->sceneObject().Destroy();
    RunFrames();
  }
}

TEST_F(SiegeTroopTest, AHitThatTakesEveryHitPointKillsTheSquadAndTellsTheScripts) {
  ScriptRuntime lua;
  lua.Run("Data.SiegeBattleControler = {TroopDead = function(self, troop) dead = (dead or 0) + 1 end}");
  const Handle<Troop> troop = Squad("Squad", {0, 0, 10}, true, 4);
  // This is a copy, because the troop empties its own list when it dies.
  const std::vector<Handle<SiegeArmyBehaviorBase>> soldiers = troop->armyList()->items;
  // One soldier is struck, but 20 is all that the squad has, so the others die with him.
  soldiers[0]->DamageHandler(20, {}, 0, true);
  EXPECT_TRUE(troop->isDead());
  EXPECT_EQ(troop->armyList()->Count(), 0);
  for (const auto& soldier : soldiers) EXPECT_TRUE(soldier->isDead());
  // Once dead, every further blow answers that the struck one must die, and tells nobody again.
  EXPECT_TRUE(troop->DamageHandler(1, soldiers[1]));
  troop->Dead(false);
  lua.Run("expect(dead, 1)");
  RunFrames();
  EXPECT_FALSE(troop);
}

TEST_F(SiegeTroopTest, ASquadDiesWholeWhenTheScriptsHaveNoBattleModule) {
  ScriptRuntime lua;
  LogCapture log;
  const Handle<Troop> troop = Squad("Squad", {0, 0, 10}, true, 3);
  const std::vector<Handle<SiegeArmyBehaviorBase>> soldiers = troop->armyList()->items;
  // The missing script module is logged once and must not throw. An exception here would leave the
  // squad half dead, with soldiers still standing.
  EXPECT_NO_THROW(soldiers[0]->DamageHandler(20, {}, 0, true));
  EXPECT_TRUE(troop->isDead());
  for (const auto& soldier : soldiers) EXPECT_TRUE(soldier->isDead());
  EXPECT_EQ(log.Count("SiegeBattleControler"), 1);
  RunFrames();
  EXPECT_FALSE(troop);
}

TEST_F(SiegeTroopTest, AKilledSquadTakesItsSoldiersAtOnceAndItsEndReachesTheScripts) {
  for (const bool isKill : {true, false}) {
    const Handle<Troop> troop = Squad("Squad", {0, 0, 10}, true, 3);
    const std::vector<Handle<SiegeArmyBehaviorBase>> soldiers = troop->armyList()->items;
    int destroyed = 0;
    troop->parmSelf = "self";
    // A wrong argument adds 100, so the final check for 1 covers both the number of calls and the
    // value passed.
    troop->onDestroyHandler = [&](const Value& self) { destroyed += self == Value("self") ? 1 : 100; };
    troop->Dead(isKill);
    // Dead(true) destroys the soldiers within the call. Dead(false) leaves the objects in place,
    // marked dead, for the moment.
    for (const auto& soldier : soldiers) EXPECT_EQ(static_cast<bool>(soldier), !isKill) << isKill;
    for (const auto& soldier : soldiers) EXPECT_TRUE(!soldier || soldier->isDead());
    EXPECT_EQ(troop->armyList()->Count(), 0);
    RunFrames();
    EXPECT_FALSE(troop);
    EXPECT_EQ(destroyed, 1);
  }
}

TEST_F(SiegeTroopTest, TheScriptsDamageHandlerDecidesAndLeavesTheHitPointsAlone) {
  const Handle<Troop> troop = Squad("Squad", {0, 0, 10}, true, 3);
  std::vector<float> told;
  troop->parmSelf = "self";
  troop->onDamageHandler = [&](const Value& self, float damage, const Handle<SiegeArmyBehaviorBase>&) {
    EXPECT_EQ(self, Value("self"));
    told.push_back(damage);
    // The handler's answer replaces the troop's own rule: 3 spares the soldier and 30 kills him.
    // The 33 points of damage leave the squad's 20 untouched.
    return damage > 5;
  };
  const Handle<SiegeArmyBehaviorBase> soldier = SoldierOf(troop, 0);
  soldier->DamageHandler(3, {}, 0, true);
  EXPECT_FALSE(soldier->isDead());
  soldier->DamageHandler(30, {}, 0, true);
  EXPECT_TRUE(soldier->isDead());
  EXPECT_EQ(told, (std::vector<float>{3, 30}));
  EXPECT_EQ(troop->hp, 20);
  EXPECT_FALSE(troop->isDead());
}

TEST_F(SiegeTroopTest, AreaDamageIsSharedAndKnocksBackByChance) {
  struct Case {
    float randomImpact;
    int knockedBack;
  };
  for (const Case& c : {Case{1, 4}, Case{0, 0}}) {
    const Handle<Troop> troop = Squad("Squad", {0, 0, 10}, true, 4);
    // Enough soldiers allowed that the count rule takes none.
    troop->maxArmyNum = 100;
    int knockedBack = 0;
    for (int i = 0; i < 4; ++i) {
      SoldierOf(troop, i)->onImpact = [&](const Value&, const Handle<SiegeArmyBehaviorBase>&, float force) {
        EXPECT_EQ(force, 2);
        ++knockedBack;
      };
    }
    // The 4 points are taken from the squad once, not once per soldier, so 20 becomes 16. With
    // room for just 4 soldiers, 16 of 20 would allow ceil(4 × 0.688) = 3, and the count rule would
    // have taken one.
    troop->RangeDamageHandler(4, c.randomImpact, {0, 0, 5}, 2, false);
    EXPECT_EQ(knockedBack, c.knockedBack);
    EXPECT_EQ(troop->hp, 16);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(SoldierOf(troop, i)->flashes, 1) << i;
    // A blow of all that is left kills the squad outright, with no shares.
    troop->RangeDamageHandler(16, 1, {0, 0, 5}, 2, false);
    EXPECT_TRUE(troop->isDead());
    EXPECT_EQ(knockedBack, c.knockedBack);
    RunFrames();
  }
}

TEST_F(SiegeTroopTest, AnEmptySquadsCommonWalkEndsAtOnceAndAFallenSoldierCountsAsArrived) {
  const Handle<Troop> empty = Squad("Empty", {0, 0, 0.5F}, true, 0);
  int emptyEnds = 0;
  // With nobody to wait for, the callback runs inside this call, before any frame.
  empty->MoveToAndAllEndCallBack({0, 0, 20}, [&](const Value& parm) { emptyEnds += parm.AsInt32(); }, 1);
  EXPECT_EQ(emptyEnds, 1);

  const Handle<Troop> troop = Squad("Squad", {0, 0, 0.5F}, true, 3);
  troop->SetMaxMoveSpeed(2000);
  std::vector<Value> ends;
  troop->MoveToAndAllEndCallBack({0, 0, 4}, [&](const Value& parm) { ends.push_back(parm); }, "there");
  // The walk waits for three arrivals. If the fallen soldier did not count as one, the callback
  // would not come at all.
  SoldierOf(troop, 2)->Dead();
  Frames(200);
  EXPECT_THAT(ends, ElementsAre(Value("there")));
  for (int i = 0; i < 2; ++i) EXPECT_THAT(SoldierOf(troop, i)->transform().position().z, FloatEq(4)) << i;
  // The walk is over: arriving again calls nothing.
  troop->MoveTo({0, 0, 1});
  Frames(200);
  EXPECT_EQ(ends.size(), 1U);

  // A soldier listed twice and an empty place count once for each place.
  troop->armyList()->items.push_back(SoldierOf(troop, 0));
  troop->armyList()->items.emplace_back();
  troop->armyList()->items.emplace_back();
  // The number of arrivals to wait for is the number of places in the list. A duplicate or an
  // empty place that did not report would leave the count short.
  troop->MoveToAndAllEndCallBack({0, 0, 6}, [&](const Value& parm) { ends.push_back(parm); }, "again");
  Frames(200);
  EXPECT_THAT(ends, ElementsAre(Value("there"), Value("again")));
}

TEST_F(SiegeTroopTest, ANewWalkDetachesTheCountersOfTheOldOne) {
  const Handle<Troop> troop = Squad("Squad", {0, 0, 0.5F}, true, 2);
  troop->SetMaxMoveSpeed(2000);
  int first = 0, second = 0;
  troop->MoveToAndAllEndCallBack({0, 0, 30}, [&](const Value&) { ++first; }, {});
  // Three frames leave the first walk unfinished, so its counters are still attached when the
  // second one starts.
  Frames(3);
  troop->MoveToAndAllEndCallBack({0, 0, 2}, [&](const Value&) { ++second; }, {});
  Frames(300);
  // This heads for the first walk's goal again. Counters still attached from that walk would now
  // report an arrival.
  troop->MoveTo({0, 0, 30});
  Frames(300);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

TEST_F(SiegeTroopTest, TargetListsKeepOrderAndRefuseWhatTheyShould) {
  const Handle<Troop> troop = Squad("Squad", {0, 0, 0}, true, 0);
  const Handle<Troop> a = Squad("A", {0, 0, 9}, false, 0), b = Squad("B", {0, 0, 9}, false, 0),
                      c = Squad("C", {0, 0, 9}, false, 0);
  troop->AddAttackTarget(7, a);
  // Adding a listed target again is refused.
  troop->AddAttackTarget(7, a);
  troop->AddAttackTarget(7, b);
  // The arguments are the old target and then the new one. c is not listed and a already is, so
  // the list stays as it was.
  troop->ReplaceAndAddAttackTarget(7, c, a);
  EXPECT_EQ(troop->attackTargets(), (Troop::Troops{a, b}));
  // The new target takes the old one's place in the order and is not put at the end.
  troop->ReplaceAndAddAttackTarget(7, a, c);
  EXPECT_EQ(troop->attackTargets(), (Troop::Troops{c, b}));
  // Setting the whole list takes it as given, duplicates included.
  troop->SetAttackTargets(7, {b, b, a});
  EXPECT_EQ(troop->attackTargets(), (Troop::Troops{b, b, a}));
}

TEST_F(SiegeTroopTest, ABossFightsItsStagesSmallestKeyFirst) {
  const Handle<SiegeBossTroop> boss = Squad<SiegeBossTroop>("Boss", {0, 0, 0}, true, 0);
  const Handle<Troop> one = Squad("One", {0, 0, 1}, false, 0), three = Squad("Three", {0, 0, 1}, false, 0),
                      now = Squad("Now", {0, 0, 1}, false, 0);
  const std::unordered_map<Handle<Troop>, int> stages{{one, 1}, {three, 3}, {now, 0}};
  boss->getAttackIndex = [&](const Handle<Troop>& target) { return stages.at(target); };
  // The targets are added out of order, with keys 3, 1 and 0. The boss shows just the list of its
  // current stage, starting with the smallest key.
  boss->AddAttackTarget(0, three);
  boss->AddAttackTarget(0, one);
  boss->AddAttackTarget(0, now);
  EXPECT_EQ(boss->attackTargets(), (Troop::Troops{now}));

  std::vector<int> fought;
  for (const Handle<Troop>& beaten : {now, one, three}) {
    // The first frame lets the boss move to the next stage that has targets. Key 2 does not exist,
    // so it goes from 1 to 3.
    Frames();
    fought.push_back(boss->curAttackListIndex());
    EXPECT_EQ(boss->attackTargets(), (Troop::Troops{beaten}));
    EXPECT_TRUE(boss->isOrderAttack());
    beaten->Dead(false);
    Frames();
  }
  EXPECT_EQ(fought, (std::vector<int>{0, 1, 3}));
  int asked = 0;
  // With all stages beaten the boss asks for a target once per frame, hence 2 after two frames. A
  // call for another troop would add 100.
  Troop::onClientSimulateSearchTarget = [&](const Handle<Troop>& troop) { asked += troop == boss ? 1 : 100; };
  Frames(2);
  EXPECT_EQ(asked, 2);
}

TEST_F(SiegeTroopTest, ANormalSquadClosesInOrdersTheFightAndInALanePassesATargetThatCameTooClose) {
  struct Case {
    bool isBackMove;
    float targetZ;
    bool ordered;
    bool keepsTarget;
  };
  for (const Case& c : {
           Case{false, 30, false, true},     // far: walks on
           Case{false, 1.2F, true, true},    // in range
           Case{false, 0.6F, false, false},  // too close in a lane: passed by
           Case{true, 0.6F, true, true},     // too close with back-off: keeps it
       }) {
    const Handle<Troop> troop = Squad("Squad", {0, 0, 0}, true, 0);
    troop->isBackMove = c.isBackMove;
    const Handle<Troop> target = Squad("Target", {0, 0, c.targetZ}, false, 0);
    troop->AddAttackTarget(0, target);
    Frames();
    EXPECT_EQ(troop->isOrderAttack(), c.ordered) << c.targetZ << c.isBackMove;
    EXPECT_EQ(troop->attackTargets().size(), c.keepsTarget ? 1U : 0U) << c.targetZ << c.isBackMove;
    // Just the first case is still closing in, and its walk goal is the target's position.
    // Ordering the fight or passing the target leaves the goal at zero.
    EXPECT_EQ(troop->moveTargetPos(), c.ordered || !c.keepsTarget ? Vector3{} : target->myPos());
    troop->sceneObject().Destroy();
    target->sceneObject().Destroy();
    RunFrames();
  }
}

TEST_F(SiegeTroopTest, WithoutAUnitASquadWalksOntoItsTargetAndWithoutTheBattleItDecidesNothing) {
  // A grid size of 0 gives no unit to measure attack range with, so the squad does not order a
  // fight, however near it comes.
  SiegeBattleData::gridSizeY = 0;
  const Handle<Troop> troop = Squad("Squad", {0, 0, 0}, true, 0);
  troop->SetMaxMoveSpeed(1000);
  const Handle<Troop> target = Squad("Target", {0, 0, 0.7F}, false, 0);
  troop->AddAttackTarget(0, target);
  Frames(60);
  EXPECT_FALSE(troop->isOrderAttack());
  EXPECT_THAT(troop->myPos().z, FloatNear(0.7F, 0.31F));

  SiegeBattleData::gridSizeY = 1;
  SiegeBattleData::isBattling = false;
  // Outside a battle the frame must not touch the flag, so the value set by hand is still there
  // afterwards.
  troop->SetIsOrderAttack(true);
  Frames();
  EXPECT_TRUE(troop->isOrderAttack());
}

TEST_F(SiegeTroopTest, ALocateSquadHoldsItsPointBeforeItFights) {
  const Handle<SiegeLocateTroop> troop = Squad<SiegeLocateTroop>("Squad", {0, 0, 0}, true, 0);
  troop->SetMaxMoveSpeed(2000);
  troop->SetLocate({0, 0, 3});
  int asked = 0;
  Troop::onClientSimulateSearchTarget = [&](const Handle<Troop>&) { ++asked; };
  // Until the point is reached, the squad neither looks for targets nor orders a fight.
  Frames();
  EXPECT_EQ(troop->moveTargetPos(), (Vector3{0, 0, 3}));
  EXPECT_EQ(asked, 0);
  Frames(200);
  EXPECT_TRUE(troop->isOrderAttack());
  EXPECT_GT(asked, 0);
}

TEST_F(SiegeTroopTest, SurroundAnglesSpreadTheGroupOverTheArcAroundItsSide) {
  for (const bool isAttack : {true, false}) {
    const Handle<Troop> troop = Squad("Squad", {0, 0, 0}, isAttack, 4);
    troop->besetAngle = std::numbers::pi;
    const Handle<Troop> enemy = Squad("Enemy", {0, 0, 5}, !isAttack, 1);
    // Three soldiers share one enemy and form the group. The fourth has no target and keeps angle
    // 0.
    for (int i = 0; i < 3; ++i) SoldierOf(troop, i)->SearchAttackTarget({SoldierOf(enemy, 0)});
    std::vector<double> angles;
    for (int i = 0; i < 3; ++i) angles.push_back(SoldierOf(troop, i)->angle());
    // The arc of 180 degrees is split by three soldiers into steps of 60. Attackers centre on 45
    // degrees and stand at -45, 15 and 75 before the jitter; defenders centre on -45 and stand at
    // -135, -75 and -15.
    const double step = std::numbers::pi / 3;
    const double centre = (isAttack ? 1 : -1) * std::numbers::pi / 4;
    EXPECT_NEAR(angles[1] - angles[0], step, 1e-6);
    EXPECT_NEAR(angles[2] - angles[1], step, 1e-6);
    // One common jitter of at most half a step.
    EXPECT_NEAR(angles[0], centre - std::numbers::pi / 2, step / 2 + 1e-6);
    EXPECT_EQ(SoldierOf(troop, 3)->angle(), 0);
  }
}

TEST_F(SiegeTroopTest, SpeedFactorsStayFinite) {
  const Handle<Troop> troop = Squad("Squad", {0, 0, 0}, true, 2);
  // The animation factor is the speed divided by the normal speed. A normal speed of 0 must give 1
  // and not infinity, while 40 / 20 gives 2.
  troop->normalMoveSpeed = 0;
  troop->SetMaxMoveSpeed(40);
  EXPECT_EQ(SoldierOf(troop, 0)->maxMoveMovieSpeed, 1);
  troop->normalMoveSpeed = 20;
  troop->SetMaxMoveSpeed(40);
  EXPECT_EQ(SoldierOf(troop, 0)->maxMoveMovieSpeed, 2);

  // At 0 percent a walk order leaves everyone in place, and runFactor must not become 0 / 0.
  troop->SetMoveSpeedPercent(0);
  EXPECT_EQ(SoldierOf(troop, 1)->playSpeed, 0);
  troop->MoveTo({0, 0, 8});
  Frames(5);
  for (int i = 0; i < 2; ++i) {
    EXPECT_TRUE(std::isfinite(SoldierOf(troop, i)->runFactor)) << i;
    EXPECT_EQ(SoldierOf(troop, i)->myPos().z, 0) << i;
  }
  EXPECT_EQ(troop->myPos().z, 0);
}

TEST_F(SiegeTroopTest, OrdersToASquadThatMayNotMoveAreIgnored) {
  const Handle<Troop> troop = Squad("Squad", {0, 0, 0}, true, 2);
  troop->isCanMove = false;
  troop->MoveTo({0, 0, 5});
  troop->RandomMoveTo({0, 0, 5}, 2);
  EXPECT_EQ(troop->moveTargetPos(), Vector3{});
  int ends = 0;
  // The walk is refused, but its callback still runs once, so a caller that waits for the end does
  // not wait for ever.
  troop->MoveToAndAllEndCallBack({0, 0, 5}, [&](const Value&) { ++ends; }, {});
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(SoldierOf(troop, 0)->moveTargetPos(), Vector3{});
}

TEST_F(SiegeTroopTest, CelebrationIsOrderedOnceAndCancelled) {
  const Handle<Troop> troop = Squad("Squad", {0, 0, 0}, true, 3);
  SoldierOf(troop, 2)->Dead();
  troop->Celebrate();
  // The second order must not start the win animation again, and the fallen soldier does not take
  // part.
  troop->Celebrate();
  Frames(40);
  EXPECT_EQ(SoldierOf(troop, 0)->Count(win), 1);
  EXPECT_EQ(SoldierOf(troop, 2)->Count(win), 0);
  troop->CancleCelebrate();
  EXPECT_EQ(SoldierOf(troop, 0)->playing, stand);
  EXPECT_FALSE(troop->isReadyCelebrate());
}

TEST_F(SiegeTroopTest, ScriptsStageABattle) {
  ScriptRuntime lua;
  const Handle<Troop> troop = Squad("Squad", {0, 0, 0}, true, 2);
  const Handle<Troop> enemy = Squad("Enemy", {0, 0, 9}, false, 1);
  lua.Set("troop", troop);
  lua.Set("enemy", enemy);
  // Lists such as attackTargets count from 1 here, while armyList is indexed from 0. Init sets
  // both hp and maxHp to 50 and calls the init handler with parmSelf first. An unknown member
  // raises an error that names the concrete type.
  lua.Run(R"(
    local self = {name = "mine"}
    troop.parmSelf = self
    troop.onInitHandler = function(me, pos, isAttack) inited = {me == self, pos.z, isAttack} end
    troop.onMoveEndHandler = function(me) arrived = me == self end
    troop:Init(Host.Vector3(0, 0, 1), true, 50)
    expect(inited[1], true) expect(inited[2], 1) expect(inited[3], true)
    expect(troop.hp, 50) expect(troop.maxHp, 50) expect(troop.isAttack, true)
    expect(troop.armyList.Count, 2)
    troop:SetAttackTargets(0, {enemy})
    expect(troop.attackTargets[1], enemy)
    expect(troop:IsArmyAttacking(enemy.armyList[0]), false)
    troop.maxMoveSpeed = 2000
    troop:MoveTo(Host.Vector3(0, 0, 2))
    expect(troop.isOrderAttack, false)
    troop.armySize = 0.5 expect(troop.armySize, 0.5)
    fails("SiegeNormalTroop.NoSuchThing", function() troop:NoSuchThing() end)
  )");
  // With the battle off the squad makes no decisions, so it does not set out for the enemy at z =
  // 9. The walk already ordered goes on, ends at z = 2 and calls the script's handler.
  SiegeBattleData::isBattling = false;
  Frames(100);
  lua.Run("expect(arrived, true) expect(troop.myPos.z, 2)");
}

}  // namespace
}  // namespace motte::test
