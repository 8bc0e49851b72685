#include "app/boot/GameManager.h"
#include "host/core/Type.h"
#include "host/scene/Scenes.h"
#include "siege/BattleWorld.h"

namespace motte::test {
namespace {

using Army = SiegeArmyBehaviorBase;

/// Two squads that fight: each attack strikes its target. Frames alternate between the game's pass, whose worker steps
/// wait for the pass to end, and main-thread steps queued one by one, whose worker steps run beside the main-thread
/// steps that follow them, so that both threads work on the same soldiers at once.
class BattleThreadsTest : public BattleWorld {
 protected:
  void Stage(int soldiers) {
    attackers = Squad("Attack", {0, 0, 0}, true, soldiers, 0.6F);
    defenders = Squad("Defend", {0, 0, 4}, false, soldiers, 0.6F);
    attackers->AddAttackTarget(0, defenders);
    defenders->AddAttackTarget(0, attackers);
    for (const Handle<SiegeTroopBase>& troop : {attackers, defenders}) {
      troop->SetMaxMoveSpeed(300);
      troop->canBeset = true;
      troop->maxHp = troop->hp = 300;
      for (const auto& army : troop->armyList()->items) {
        army->attackCD = 0.1F;
        army->onAttack = [this](const Value&, const Handle<Army>& soldier) {
          ++attacks;
          if (std::exchange(stopAtNextAttack, false)) {
            ThreadMonoBehavior::DestroyThread();
            stopped = true;
          }
          if (const Handle<Army> target = soldier->attackTargetArmy()) {
            target->DamageHandler(0.05F, soldier->myPos(), 0.2F, false);
          }
        };
      }
    }
  }

  void Frame(int frame) {
    if (frame % 2 == 0) return Frames();
    RunFrames();
    for (const Handle<SiegeTroopBase>& troop : {attackers, defenders}) {
      if (troop) troop->CustomUpdate();
      if (!troop) continue;
      for (const auto& army : std::vector(troop->armyList()->items)) {
        if (!army) continue;
        army->CustomUpdate();
        // As a script reads it, while the worker may be dropping the target of the step just queued.
        if (army) targetOf().Get(Value(army));
      }
    }
  }

  static const Member& targetOf() {
    static const Member& member = *Types::instance().Get("SiegeArmyBehaviorBase").Find("attackTargetArmy");
    return member;
  }

  static int Alive(const Handle<SiegeTroopBase>& troop) {
    if (!troop) return 0;
    return static_cast<int>(
        std::ranges::count_if(troop->armyList()->items, [](const auto& army) { return army && !army->isDead(); }));
  }

  Handle<SiegeTroopBase> attackers, defenders;
  int attacks = 0;
  bool stopAtNextAttack = false;
  bool stopped = false;
};

TEST_F(BattleThreadsTest, BothThreadsShareTheSoldiersWhileTheyFightDieAndGo) {
  const LogCapture log;
  Stage(60);
  for (int frame = 0; frame < 400; ++frame) {
    if (frame == 120) {
      // Gone from under the worker's steps, which read them as targets.
      const auto& armies = defenders->armyList()->items;
      for (size_t i = 0; i < std::min<size_t>(10, armies.size()); ++i) {
        if (armies[i]) armies[i]->sceneObject().Destroy();
      }
    }
    // From a battle callback, while the worker may be waiting for the battle lock.
    if (frame == 201) stopAtNextAttack = true;
    Frame(frame);
  }
  EXPECT_TRUE(stopped);
  EXPECT_GT(attacks, 50);
  EXPECT_LT(Alive(defenders), 50);
  EXPECT_EQ(log.Count("异常"), 0);
  EXPECT_EQ(log.Count("error"), 0);
}

TEST_F(BattleThreadsTest, ASoftRestartInMidBattleEndsItCleanlyAndTheNextBattleFights) {
  Stage(30);
  for (int frame = 0; frame < 60; ++frame) Frame(frame);
  ASSERT_GT(attacks, 0);
  SiegeTroopBase::onClientSimulateSearchTarget = [](const Handle<SiegeTroopBase>&) {};
  // What the restart does: the battle ends, and the battle scene goes with the scene change.
  GameManager::clearSiege();
  EXPECT_FALSE(SiegeBattleData::isBattling);
  EXPECT_FALSE(SiegeTroopBase::onClientSimulateSearchTarget);
  Scenes::DestroyAll();
  RunFrames(2);
  EXPECT_FALSE(attackers);

  SiegeBattleData::gridSizeY = 1;
  SiegeBattleData::isBattling = true;
  attacks = 0;
  Stage(30);
  for (int frame = 0; frame < 60; ++frame) Frame(frame);
  EXPECT_GT(attacks, 0);
}

}  // namespace
}  // namespace motte::test
