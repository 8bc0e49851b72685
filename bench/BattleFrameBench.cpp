#include <fmt/format.h>

#include "BareSoldiers.h"
#include "Ratio.h"
#include "app/threading/ThreadMonoBehavior.h"
#include "host/core/Error.h"
#include "host/render/Material.h"
#include "host/render/gl/Gpu.h"
#include "host/scene/FrameLoop.h"
#include "siege/battle/SiegeBattleData.h"
#include "siege/models/SiegeArmyBehavior.h"
#include "siege/skinning/GPUSkinningPlayerMono.h"
#include "siege/troops/SiegeNormalTroop.h"

namespace motte::bench {
namespace {

constexpr int kSide = kSoldiers / 2;

/// The frame's passes, where the boot component runs them: the squads' and soldiers' steps, then the players.
class BattlePass : public Component {
  void OnFrame() override {
    ThreadMonoBehavior::StaticUpdate();
    GPUSkinningPlayerMono::StaticUpdate();
  }
};

/// Two squads of 1,000 soldiers, the field's front half against its back half, in range of each other: every soldier
/// has a target, counts its cool-down, turns to its target and attacks, on GPU-skinning players. A stepped frame waits
/// for the worker's steps of the frame, so each measured frame holds the whole battle.
class BattleField {
 public:
  BattleField() {
    _camera = FieldCamera();
    SceneObject::Create("Battle")->AddComponent<BattlePass>();
    SiegeBattleData::gridSizeY = 1;
    SiegeBattleData::isBattling = true;
    const Ref<Material> material = Material::Create("GPUSkinning/Unlit");
    const Handle<SiegeNormalTroop> front = Squad(0, material, true);
    const Handle<SiegeNormalTroop> back = Squad(kSide, material, false);
    front->AddAttackTarget(0, back);
    back->AddAttackTarget(0, front);
    // Every soldier finds its target once; later frames only fight.
    for (int i = 0; i < 30; ++i) Frame();
    int armed = 0;
    for (const Handle<SiegeArmyBehavior>& soldier : SceneObject::FindComponents<SiegeArmyBehavior>()) {
      armed += soldier->attackTargetArmy() ? 1 : 0;
    }
    if (armed != kSoldiers) throw Error(fmt::format("{} of {} soldiers have a target", armed, kSoldiers));
    // And they fight: within the longest cool-down, each has attacked.
    _attacks = 0;
    for (int i = 0; i < 100; ++i) Frame();
    if (_attacks < kSoldiers) throw Error(fmt::format("{} attacks by {} soldiers", _attacks, kSoldiers));
  }

  void Frame() {
    FrameLoop::Step(kStep);
    Gpu::Finish();
  }
  const Camera& camera() const { return *_camera; }

 private:
  static Handle<SiegeNormalTroop> Squad(int first, const Ref<Material>& material, bool isAttack) {
    const Vector3 anchor = (PlaceOf(first) + PlaceOf(first + kSide - 1)) / 2;
    const Handle<SiegeNormalTroop> troop = SceneObject::Create("Squad")->AddComponent<SiegeNormalTroop>();
    troop->isCanAttack = true;
    troop->isCanMove = false;
    troop->maxArmyNum = kSide;
    troop->maxAttackDistance = 100;
    for (int i = first; i < first + kSide; ++i) {
      const Handle<SceneObject> object = SceneObject::Create("Soldier");
      object->transform().SetPosition(PlaceOf(i));
      const Handle<GPUSkinningPlayerMono> mono = object->AddComponent<GPUSkinningPlayerMono>();
      mono->defaultPlayingClipIndex = -1;
      mono->Init(Figure().anim, Figure().bake->mesh, material, Figure().textureRawData);
      mono->Player()->Play(ClipOf(i));
      mono->Player()->SetNormalizedTime(StartOf(i));
      const Handle<SiegeArmyBehavior> soldier = object->AddComponent<SiegeArmyBehavior>();
      soldier->maxAttackDistance = 100;
      // Attacks come round every few seconds, not all in one frame.
      soldier->attackCD = 2 + StartOf(i);
      soldier->onAttack = [](const Value&, Handle<SiegeArmyBehaviorBase>) { ++_attacks; };
      troop->armyList()->items.push_back(soldier);
      soldier->InitTroop(troop, PlaceOf(i) - anchor);
    }
    troop->Init(anchor, isAttack, 1000);
    return troop;
  }

  static inline int _attacks = 0;
  Handle<Camera> _camera;
};

BattleField& TheBattle() {
  static auto* const field = new BattleField();
  return *field;
}

const Ratio kBattle2000(
    "a battle frame of two squads of 1,000 GPU-skinned soldiers, the worker waited for / the same model drawn 2,000 "
    "times in one instanced call in bare GL",
    2.0,
    [](benchmark::State& state) {
      BattleField& field = TheBattle();
      for ([[maybe_unused]] auto each : state) field.Frame();
    },
    [](benchmark::State& state) {
      static auto* const bare = new BareSoldiers(TheBattle().camera());
      for ([[maybe_unused]] auto each : state) bare->Frame();
    });

}  // namespace
}  // namespace motte::bench
