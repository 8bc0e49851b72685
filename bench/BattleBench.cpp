#include "Ratio.h"
#include "host/scene/SceneObject.h"
#include "host/scene/Transform.h"
#include "siege/army/SiegeArmyBehaviorBase.h"
#include "siege/battle/BattleLock.h"
#include "siege/battle/SiegeBattleData.h"
#include "siege/troops/SiegeNormalTroop.h"
#include "support/Frames.h"

namespace motte::bench {
namespace {

constexpr float kStep = 1.0F / 30;

/// A soldier with a model, so that those who attack it may surround it.
class ModelledSoldier : public SiegeArmyBehaviorBase {
 protected:
  void OnCreate() override {
    SiegeArmyBehaviorBase::OnCreate();
    _isBaseArmy = false;
  }
};

/// Two squads of `soldiers` / 2 facing each other, each soldier with a target of the other side, out of range, so that
/// every worker step takes the longest way: the surround, the walk and the turn. The top speed is 0, so nobody arrives
/// and every step is like the one before.
class Battle {
 public:
  explicit Battle(int soldiers, float x) {
    SiegeBattleData::gridSizeY = 1;
    SiegeBattleData::isBattling = true;
    const int perSide = soldiers / 2;
    for (const bool isAttack : {true, false}) {
      const Handle<SiegeTroopBase> troop = SceneObject::Create("Squad")->AddComponent<SiegeNormalTroop>();
      troop->canBeset = true;
      troop->armySize = 0.25F;
      troop->maxStupidTime = 0;
      for (int i = 0; i < perSide; ++i) {
        const Vector3 at{x + static_cast<float>(i % 50) * 0.6F, 0, (isAttack ? -1.0F : 1.0F) * (20 + i / 50 * 0.6F)};
        const Handle<SceneObject> object = SceneObject::Create("Soldier");
        object->transform().SetPosition(at);
        const Handle<SiegeArmyBehaviorBase> army = object->AddComponent<ModelledSoldier>();
        army->maxAttackDistance = 1;
        troop->armyList()->items.push_back(army);
        army->InitTroop(troop, {});
        _armies.push_back(army);
      }
      troop->Init({x, 0, isAttack ? -20.0F : 20.0F}, isAttack, 20);
      troop->SetMaxMoveSpeed(0);
      troop->SetIsOrderAttack(true);
      _troops.push_back(troop);
    }
    test::RunFrames();
    for (size_t i = 0; i < _armies.size(); ++i) {
      const size_t other = (i + _armies.size() / 2) % _armies.size();
      _armies[i]->SearchAttackTarget({_armies[other]});
    }
  }

  /// Every soldier's worker step of one frame, each under the battle lock, as the worker runs them.
  void WorkerFrame() const {
    for (const Handle<SiegeArmyBehaviorBase>& army : _armies) {
      const BattleLock lock;
      army->ThreadUpdate(kStep, kStep);
    }
  }

 private:
  std::vector<Handle<SiegeTroopBase>> _troops;
  std::vector<Handle<SiegeArmyBehaviorBase>> _armies;
};

const Battle& BattleOf(int soldiers) {
  // Both stand in the scene at once, far apart; a step reads only its own battle.
  static const auto* const small = new Battle(500, 0);
  static const auto* const large = new Battle(2000, 1000);
  return soldiers == 500 ? *small : *large;
}

void WorkerFrames(benchmark::State& state, int soldiers) {
  const Battle& battle = BattleOf(soldiers);
  for ([[maybe_unused]] auto _ : state) battle.WorkerFrame();
}

// A worker step searches nothing: it reads its own target and two squads, whatever their size, and the target search
// (on the main thread, only when a target is lost) is the only place where the count of soldiers enters a soldier's
// work. So the worker's frame grows as the soldiers do: four times the soldiers, four times the time. What grows with
// them besides is the memory that a frame walks: the state of 500 soldiers stays in a core's own cache, that of 2,000
// does not.
const Ratio kWorkerGrowth(
    "battle: the worker's frame of 2,000 soldiers / of 500 (linear: at most 4)", 4.0,
    [](benchmark::State& state) { WorkerFrames(state, 2000); },
    [](benchmark::State& state) { WorkerFrames(state, 500); });

}  // namespace
}  // namespace motte::bench
