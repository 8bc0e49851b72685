/*
 * Runs soldiers through battle frames and checks how they pick targets, walk, keep their distance,
 * attack, take blows and die. A test sets up squads, links them with AddAttackTarget and steps
 * time with Frames, because a soldier's work is split between a main-thread step and a worker
 * step, and the effect of one may show only in the next frame. Squad settings steer the soldiers,
 * and recorded motions and callbacks tell what they did. Whether a battle is on and the time
 * scales are static state that the tests share, so their order of changes matters.
 */
#include "host/anim/TweenAnimation.h"
#include "host/scene/Clock.h"
#include "lib/util/TimeUtil.h"
#include "siege/BattleWorld.h"
#include "support/ScriptRuntime.h"

namespace motte::test {
namespace {

using Army = SiegeArmyBehaviorBase;
using enum SiegeMotionType;

class SiegeArmyTest : public BattleWorld {
 protected:
  /// A squad that takes no decisions of its own and is ordered to fight, so its soldiers act alone.
  Handle<SiegeTroopBase> Fighters(const std::string& name, Vector3 at, int soldiers,
                                  const Handle<SiegeTroopBase>& foe) {
    // With isCanAttack off, the fight order is what makes the soldiers act. A null foe gives a
    // squad under that order but without a target, which leaves its soldiers with whatever
    // SearchAttackTarget hands them.
    const Handle<SiegeTroopBase> troop = Squad(name, at, true, soldiers);
    troop->isCanAttack = false;
    troop->SetIsOrderAttack(true);
    troop->SetMaxMoveSpeed(200);
    if (foe) troop->AddAttackTarget(0, foe);
    return troop;
  }
};

TEST_F(SiegeArmyTest, ASoldierInRangeAttacksInItsFirstEligibleFrameThenOnItsCoolDown) {
  const Handle<SiegeTroopBase> enemy = Squad("Enemy", {0, 0, 1.2F}, false, 1);
  const Handle<SiegeTroopBase> troop = Squad("Squad", {0, 0, 0}, true, 1);
  troop->AddAttackTarget(0, enemy);
  const Handle<TestSoldier> soldier = SoldierOf(troop, 0);
  soldier->parmSelf = "me";
  std::vector<int> attacks;
  int frame = 0;
  soldier->onAttack = [&](const Value& self, const Handle<Army>& army) {
    EXPECT_EQ(self, Value("me"));
    EXPECT_EQ(army, soldier);
    attacks.push_back(frame);
  };
  // The motion depends on isSkill, so the counts below tell an ordinary attack (attack01) from a
  // skill (attack03).
  soldier->getAttackMotion = [](const Value&, const Handle<Army>&, bool isSkill) {
    return static_cast<int>(isSkill ? attack03 : attack01);
  };
  // Advances the outer frame, which onAttack captured by reference, so each attack is stored with
  // its frame number. A fourth attack would fall on frame 101, just past the end.
  for (frame = 1; frame <= 100; ++frame) Frames();
  // Found in frame 1, ready in its worker step, attacking in frame 2; then every 33 frames of 1/32 s, the first that
  // count more than the second of the cool-down.
  EXPECT_EQ(attacks, (std::vector<int>{2, 35, 68}));
  EXPECT_EQ(soldier->attackTargetArmy(), SoldierOf(enemy, 0));
  EXPECT_EQ(soldier->Count(attack01), 3);

  // AttackNow plays the skill motion without waiting for the cool-down, and leaves the cool-down
  // at 0.
  troop->AttackNow();
  EXPECT_EQ(soldier->Count(attack03), 1);
  EXPECT_EQ(soldier->cooldown(), 0);
}

// The dead candidate comes first in the list and must be skipped. With isCanAttack on, a soldier
// prefers a candidate no squad mate has taken: a, then b, and a again once both are taken. With it
// off, each takes the first living one. The second pass starts from soldiers still holding a, b
// and a, so the middle one has to give up b.
TEST_F(SiegeArmyTest, SoldiersOfASquadShareOutTheFreeCandidates) {
  const Handle<SiegeTroopBase> troop = Squad("Squad", {0, 0, 0}, true, 3);
  const Handle<SiegeTroopBase> enemy = Squad("Enemy", {0, 0, 9}, false, 3);
  const Handle<Army> a = SoldierOf(enemy, 0), b = SoldierOf(enemy, 1), dead = SoldierOf(enemy, 2);
  dead->Dead();
  for (const bool mayAttack : {true, false}) {
    troop->isCanAttack = mayAttack;
    std::vector<Handle<Army>> chosen;
    for (int i = 0; i < 3; ++i) {
      SoldierOf(troop, i)->SearchAttackTarget({dead, a, b});
      chosen.push_back(SoldierOf(troop, i)->attackTargetArmy());
    }
    EXPECT_EQ(chosen, mayAttack ? (std::vector<Handle<Army>>{a, b, a}) : (std::vector<Handle<Army>>{a, a, a}));
  }
  // Soldier 0 still holds a target from the loop. A list with nobody alive clears it instead of
  // leaving the old one.
  SoldierOf(troop, 0)->SearchAttackTarget({dead});
  EXPECT_FALSE(SoldierOf(troop, 0)->attackTargetArmy());
}

TEST_F(SiegeArmyTest, ASoldierClosesInOnABaseSoldierAlongItsOwnLine) {
  const Handle<SiegeTroopBase> wall = Squad<SiegeNormalTroop, Army>("Wall", {0, 0, 10}, false, 1);
  const Handle<SiegeTroopBase> troop = Fighters("Squad", {3, 0, 0}, 1, wall);
  troop->canBeset = true;
  Frames(300);
  const Vector3 at = SoldierOf(troop, 0)->transform().position();
  // Compared exactly: the squad starts at x 3 and the wall's at x 0, so a walk towards the wall's
  // centre would have changed x.
  EXPECT_EQ(at.x, 3);
  // It stops once the rims are within the attack range of 1.
  EXPECT_THAT(at.z, FloatNear(10 - 0.5F - 1, 0.25F));
  EXPECT_GT(SoldierOf(troop, 0)->Count(attack), 0);
}

// The centres are 0.8 apart and both rims together take 0.5, which leaves a gap of 0.3, under the
// minimum of 0.5. With isBackMove the soldier retreats to z -0.7 and holds its attack; without it,
// it attacks from where it stands and gets no move target.
TEST_F(SiegeArmyTest, ATooCloseSoldierBacksOffOnlyWhenItsSquadAllows) {
  for (const bool isBackMove : {true, false}) {
    const Handle<SiegeTroopBase> enemy = Squad("Enemy", {0, 0, 0.8F}, false, 1);
    const Handle<SiegeTroopBase> troop = Fighters("Squad", {0, 0, 0}, 1, enemy);
    troop->isBackMove = isBackMove;
    SoldierOf(troop, 0)->minAttackDistance = 0.5F;
    Frames(2);
    const Handle<TestSoldier> soldier = SoldierOf(troop, 0);
    // Back to the far end of the range: the target, less the range and both rims.
    const Vector3 backTo = isBackMove ? Vector3{0, 0, 0.8F - 1.5F} : Vector3{};
    EXPECT_EQ(soldier->moveTargetPos(), backTo) << isBackMove;
    EXPECT_EQ(soldier->Count(attack), isBackMove ? 0 : 1) << isBackMove;
    // The next pass puts new squads on the same spots, so both squads and their soldiers have to
    // be gone first. The enemy squad is still read after its Destroy call, since the removal takes
    // effect only in the frame run below.
    troop->sceneObject().Destroy();
    enemy->sceneObject().Destroy();
    soldier->sceneObject().Destroy();
    SoldierOf(enemy, 0)->sceneObject().Destroy();
    RunFrames();
  }
}

TEST_F(SiegeArmyTest, SurroundersSpreadRoundTheirTargetExceptTheOneItFightsBack) {
  // Ordered to fight with no target of its own, so that its soldier keeps the one it is given.
  const Handle<SiegeTroopBase> enemy = Fighters("Enemy", {0, 0, 10}, 1, nullptr);
  const Handle<SiegeTroopBase> troop = Fighters("Squad", {0, 0, 0}, 3, enemy);
  troop->canBeset = true;
  Frames();
  const Handle<Army> target = SoldierOf(enemy, 0);
  std::vector<Vector3> aims;
  // All three have the same single enemy, and each aim lies on a circle of radius 1 around it.
  // Neighbours must get different points on that circle.
  for (int i = 0; i < 3; ++i) {
    const Handle<TestSoldier> soldier = SoldierOf(troop, i);
    ASSERT_EQ(soldier->attackTargetArmy(), target);
    // The middle of the range from the target, plus both rims.
    const Vector3 aim = soldier->moveTargetPos();
    EXPECT_THAT(Distance(aim, target->myPos()), FloatNear(0.5F + 0.5F, 1e-4F)) << i;
    aims.push_back(aim);
  }
  EXPECT_NE(aims[0], aims[1]);
  EXPECT_NE(aims[1], aims[2]);

  // With one candidate the choice is forced: the enemy now fights soldier 1. From the next frame
  // that soldier heads straight for the enemy's own position, while soldier 0 keeps a place on the
  // circle.
  SoldierOf(enemy, 0)->SearchAttackTarget({SoldierOf(troop, 1)});
  Frames();
  EXPECT_EQ(SoldierOf(troop, 1)->moveTargetPos(), target->myPos());
  EXPECT_NE(SoldierOf(troop, 0)->moveTargetPos(), target->myPos());
}

TEST_F(SiegeArmyTest, ASoldierOverlappingItsTargetIsPushedSidewaysByTheDepth) {
  const Handle<SiegeTroopBase> enemy = Squad("Enemy", {0, 0, 0.3F}, false, 1);
  const Handle<SiegeTroopBase> troop = Fighters("Squad", {0, 0, 0}, 1, enemy);
  Frames(2);
  const Vector3 at = SoldierOf(troop, 0)->myPos();
  // The rims need 0.5 between the centres and there is 0.3, so the push is 0.2. Either side will
  // do, hence the absolute value; the distance along z must not change.
  EXPECT_THAT(std::abs(at.x), FloatNear(0.2F, 1e-5F));
  EXPECT_THAT(at.z, FloatNear(0, 1e-6F));
}

TEST_F(SiegeArmyTest, AHitFlashesCountsAndKnocksBackOnlyFromACentre) {
  const Handle<SiegeTroopBase> troop = Squad("Squad", {0, 0, 0}, true, 1);
  troop->maxArmyNum = 100;
  const Handle<TestSoldier> soldier = SoldierOf(troop, 0);
  // The arguments are the damage, the centre of the blow, the knock-back distance and whether the
  // default knock-back is used rather than the scripts' onImpact. A zero centre means no
  // knock-back, though the hit still flashes and costs hp.
  soldier->DamageHandler(1, {}, 5, true);
  EXPECT_EQ(soldier->flashes, 1);
  EXPECT_EQ(troop->hp, 19);
  EXPECT_FALSE(soldier->isImpacting());

  // Without a tween a default knock-back ends at once, where the object stands.
  soldier->transform().SetPosition({0, 0, 0.5F});
  soldier->DamageHandler(1, {0, 0, -3}, 5, true);
  EXPECT_FALSE(soldier->isImpacting());
  EXPECT_EQ(soldier->myPos(), (Vector3{0, 0, 0.5F}));
  EXPECT_EQ(soldier->asked.back(), stand);

  // A scripted one holds both steps until the scripts end it; an attack starts the cool-down from 0, to show that.
  soldier->Attack(false);
  float told = 0;
  soldier->onImpact = [&](const Value&, const Handle<Army>&, float distance) { told = distance; };
  soldier->DamageHandler(1, {0, 0, -3}, 5, false);
  EXPECT_EQ(told, 5);
  EXPECT_TRUE(soldier->isImpacting());
  const float cooldown = soldier->cooldown();
  Frames(5);
  EXPECT_EQ(soldier->cooldown(), cooldown);
  soldier->ImpactEndCallBack();
  EXPECT_FALSE(soldier->isImpacting());
  Frames();
  EXPECT_GT(soldier->cooldown(), cooldown);
}

// The squad starts empty because these soldiers are built by hand: the tween has to be on the
// object before the soldier component is added and given its squad.
TEST_F(SiegeArmyTest, TheTemplatesTweenCarriesTheKnockBackAndEndsIt) {
  const Handle<SiegeTroopBase> troop = Squad("Squad", {0, 0, 0}, true, 0);
  troop->maxArmyNum = 100;
  std::vector<Handle<TestSoldier>> soldiers;
  for (int i = 0; i < 2; ++i) {
    const Handle<SceneObject> object = SceneObject::Create("Soldier");
    object->transform().SetPosition({static_cast<float>(i) * 3, 0, 0});
    const Handle<TweenAnimation> tween = object->AddComponent<TweenAnimation>();
    tween->isRelative = true;
    tween->autoPlay = false;
    tween->duration = 0.25F;
    soldiers.push_back(object->AddComponent<TestSoldier>());
    troop->armyList()->items.push_back(soldiers.back());
    soldiers.back()->InitTroop(troop, {});
  }
  Frames();
  int ends = 0;
  for (const auto& soldier : soldiers) {
    // Each blow comes from 3 behind along z, so a distance of 2 takes the first soldier from z 0
    // to z 2. The tween lasts 0.25 s, or 8 frames of 1/32 s, well within the 20 run below.
    soldier->DamageHandler(1, soldier->transform().position() + Vector3{0, 0, -3}, 2, true);
    EXPECT_TRUE(soldier->isImpacting());
  }
  soldiers[1]->onImpactEnd = [&](const Value&, const Handle<Army>&) { ++ends; };
  soldiers[1]->Dead();
  Frames(20);
  // Turned to the blow and driven away from it, out-circular, and free again where it stopped.
  EXPECT_FALSE(soldiers[0]->isImpacting());
  EXPECT_THAT(soldiers[0]->myPos(), IsNear(Vector3{0, 0, 2}));
  EXPECT_THAT(soldiers[0]->transform().position(), IsNear(Vector3{0, 0, 2}));
  // The dead one's tween ran out without ending a knock-back.
  EXPECT_EQ(ends, 0);
}

TEST_F(SiegeArmyTest, ASoldierKilledDuringAKnockBackStillFadesAndGoes) {
  const Handle<SiegeTroopBase> troop = Squad("Squad", {0, 0, 0}, true, 2);
  const Handle<TestSoldier> soldier = SoldierOf(troop, 0);
  // This handler never calls ImpactEndCallBack, so the knock-back would go on without end if Dead
  // did not stop it.
  soldier->onImpact = [](const Value&, const Handle<Army>&, float) {};
  soldier->Impact(1, {0, 0, -3}, false);
  ASSERT_TRUE(soldier->isImpacting());
  int deaths = 0;
  soldier->onDead = [&](const Value&, const Handle<Army>&) { ++deaths; };
  soldier->Dead();
  // A second call must change nothing: onDead is told once.
  soldier->Dead();
  EXPECT_EQ(deaths, 1);
  EXPECT_FALSE(soldier->isImpacting());
  EXPECT_FALSE(soldier->myTroop());
  EXPECT_TRUE(soldier->ignoresTimeScale);
  EXPECT_EQ(soldier->asked.back(), die);
  Frames(3);
  EXPECT_EQ(soldier->deadSteps, 3);
  EXPECT_EQ(soldier->deadWorkerSteps, 3);
}

// InitTroop accepts a null squad. Orders and hits then do nothing that needs a squad, though a hit
// still flashes. Failures are looked for in the log, under "error" and the Chinese word for
// "exception".
TEST_F(SiegeArmyTest, ASoldierWithoutASquadDoesNothingAndNeverFails) {
  const LogCapture log;
  const Handle<SceneObject> object = SceneObject::Create("Loner");
  const Handle<TestSoldier> loner = object->AddComponent<TestSoldier>();
  loner->InitTroop(nullptr, {});
  Frames(3);
  EXPECT_FALSE(loner->MoveTo({0, 0, 5}));
  loner->Attack(false);
  loner->DamageHandler(3, {0, 0, 1}, 1, true);
  loner->Celebrate();
  Frames(3);
  EXPECT_EQ(loner->moveTargetPos(), Vector3{});
  EXPECT_EQ(loner->flashes, 1);
  EXPECT_EQ(log.Count("error"), 0);
  EXPECT_EQ(log.Count("异常"), 0);

  const Handle<SiegeTroopBase> troop = Squad("Squad", {0, 0, 0}, true, 1);
  SoldierOf(troop, 0)->Dead();
  // Death takes the squad from the soldier, so it refuses to move just as the loner does, although
  // the squad's list still finds it.
  EXPECT_FALSE(SoldierOf(troop, 0)->MoveTo({0, 0, 5}));
}

TEST_F(SiegeArmyTest, WithoutTheBattleSoldiersOnlyFinishTheirWalks) {
  const Handle<SiegeTroopBase> enemy = Squad("Enemy", {0, 0, 30}, false, 1);
  const Handle<SiegeTroopBase> troop = Fighters("Squad", {0, 0, 0}, 1, enemy);
  const Handle<TestSoldier> soldier = SoldierOf(troop, 0);
  Frames();
  // The target must be found while the battle is on; otherwise the missing attacks below would
  // prove nothing.
  ASSERT_TRUE(soldier->attackTargetArmy());
  SiegeBattleData::isBattling = false;
  soldier->MoveTo({0, 0, 2});
  Frames(100);
  // It stops at the ordered point and does not go on towards its enemy at z 30. A finished walk
  // resets the move target to zero.
  EXPECT_EQ(soldier->myPos(), (Vector3{0, 0, 2}));
  EXPECT_EQ(soldier->moveTargetPos(), Vector3{});
  EXPECT_EQ(soldier->Count(attack), 0);
}

TEST_F(SiegeArmyTest, AtTimeScaleZeroSoldiersStandStillAndCountNothing) {
  const Handle<SiegeTroopBase> troop = Squad("Squad", {0, 0, 0}, true, 1);
  troop->SetMaxMoveSpeed(2000);
  troop->maxStupidTime = 1;
  const Handle<TestSoldier> soldier = SoldierOf(troop, 0);
  soldier->InitTroop(troop, {});
  soldier->MoveTo({0, 0, 5});
  // Both scales are set, as the scene clock and TimeUtil each keep their own. They are static, so
  // the end of the test puts them back to 1 for whatever runs next.
  Clock::SetTimeScale(0);
  TimeUtil::timeScale = 0;
  const float cooldown = soldier->cooldown();
  Frames(50);
  EXPECT_EQ(soldier->myPos(), Vector3{});
  EXPECT_EQ(soldier->cooldown(), cooldown);
  // Unscaled, it walks.
  troop->SetIsIgnoreTimeScale(true);
  Frames(100);
  EXPECT_EQ(soldier->myPos(), (Vector3{0, 0, 5}));
  Clock::SetTimeScale(1);
  TimeUtil::timeScale = 1;
}

TEST_F(SiegeArmyTest, ScriptsDriveASoldier) {
  ScriptRuntime lua;
  const Handle<SiegeTroopBase> troop = Squad("Squad", {0, 0, 0}, true, 1);
  lua.Set("soldier", SoldierOf(troop, 0));
  lua.Set("troop", troop);
  // The globals set here and by this script live on in the runtime for the second script. parmSelf
  // must come back as the callback's self, and a second MoveTo to the same point returns false
  // because that walk is already under way.
  lua.Run(R"(
    local me = {}
    soldier.parmSelf = me
    soldier.onMoveEnd = function(self, army) ended = self == me and army == soldier end
    soldier.attackCD = 2 expect(soldier.attackCD, 2)
    soldier._turnSmoothing = 3 expect(soldier._turnSmoothing, 3)
    expect(soldier.myTroop, troop) expect(soldier.isDead, false) expect(soldier.hitPosOffset, 0)
    expect(#soldier.hitPos, 0)
    expect(soldier:MoveTo(Host.Vector3(0, 0, 1)), true)
    expect(soldier:MoveTo(Host.Vector3(0, 0, 1)), false)
    troop.maxMoveSpeed = 2000
    soldier:UpdateAnim(SiegeMotionType.win, false)
    fails("Nothing", function() soldier:Nothing() end)
  )");
  // The walk has to end between the two scripts, since onMoveEnd sets the global that the second
  // one reads.
  Frames(100);
  lua.Run(R"(
    expect(ended, true) expect(soldier.myPos.z, 1)
    soldier:Dead()
    expect(soldier.isDead, true) expect(soldier.myTroop, nil)
  )");
  EXPECT_EQ(SoldierOf(troop, 0)->Count(win), 1);
}

}  // namespace
}  // namespace motte::test
