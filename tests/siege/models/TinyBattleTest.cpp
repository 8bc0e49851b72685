/*
 * Plays out a small battle between two squads through the troop, archer, bullet and skinning
 * components, then checks the outcome. Stage seeds the random numbers, adds the frame passes,
 * registers one arrow source and builds both squads; after that, running frames drives everything.
 * An archer's onAttack calls Shoot, and the handler Shoot puts on the arrow damages the target, so
 * shots, landed and landings fill up as time passes. Now reduces the battle to plain values that
 * two runs can compare. The battle flags are static, so the destructor sets them back.
 */
#include "app/threading/ThreadMonoBehavior.h"
#include "host/core/Random.h"
#include "host/render/Material.h"
#include "host/render/MeshHolder.h"
#include "host/scene/SceneObject.h"
#include "host/scene/Scenes.h"
#include "resources/loading/AssetManager.h"
#include "siege/battle/SiegeBattleData.h"
#include "siege/bullets/SiegeBulletBase.h"
#include "siege/models/SiegeArmyBehavior.h"
#include "siege/skinning/BakedFigure.h"
#include "siege/skinning/GPUSkinningPlayerJoint.h"
#include "siege/skinning/GPUSkinningPlayerMono.h"
#include "siege/troops/SiegeNormalTroop.h"
#include "support/Testing.h"

namespace motte::test {
namespace {

/// The frame's passes, where the boot component runs them.
class BattlePass : public Component {
  // Both passes run in one call, the thread pass before the skinning pass, so Stage must add this
  // component once per battle.
  void OnFrame() override {
    ThreadMonoBehavior::StaticUpdate();
    GPUSkinningPlayerMono::StaticUpdate();
  }
};

/// What a battle looks like at a moment: each side's hit points and soldiers alive, and every soldier's place.
struct Moment {
  // Attackers come first, then defenders; a squad whose handle is empty counts as 0 hit points and
  // 0 alive.
  std::vector<float> hp;
  std::vector<int> alive;
  // Archers that no longer exist are missing here, so the length shrinks as bodies vanish.
  std::vector<Vector3> places;
  // Floats are compared exactly, without a tolerance, so the smallest drift between two runs
  // shows.
  bool operator==(const Moment&) const = default;
};

/// Two squads of four GPU-skinned archers, twelve units apart, that walk into range and shoot arrows at each other.
class TinyBattleTest : public Test {
 protected:
  static constexpr int kArchers = 4;

  TinyBattleTest() {
    SiegeBattleData::gridSizeY = 1;
    SiegeBattleData::isBattling = true;
    _material = Material::Create("GPUSkinning/Unlit");
  }
  ~TinyBattleTest() override {
    SiegeBulletBase::ClearBuff();
    SiegeBattleData::isBattling = false;
    SiegeBattleData::gridSizeY = 0;
    // The scenes go while the fixture's members still exist, because the archers' and arrows'
    // handlers point back to this fixture.
    Scenes::DestroyAll();
    ThreadMonoBehavior::DestroyThread();
    if (_arrow) _arrow->DestroyNow();
  }

  void Stage(int seed) {
    // Seeding comes before anything is created, so random numbers drawn during the setup repeat as
    // well.
    Random::InitState(seed);
    const Handle<SceneObject> pass = SceneObject::Create("Battle");
    AssetManager::gameStartMono = pass->AddComponent<BattlePass>();
    _arrow = SceneObject::CreateDormant("Arrow");
    const Handle<SiegeBulletBase> arrow = _arrow->AddComponent<SiegeBulletBase>();
    // Shoot asks GetBullet for this same name; if the two differ, it may find no arrow.
    arrow->bulletType = "arrow";
    arrow->tail = SceneObject::Create("Tail", _arrow->transform())->AddComponent<MeshHolder>();
    SiegeBulletBase::AddBulletSrc(_arrow->GetComponent<SiegeBulletBase>(), 8);
    attackers = Squad({0, 0, 0}, true);
    defenders = Squad({0, 0, 12}, false);
    // Targets are set once both squads exist, as each needs the other's handle. They stand 12
    // apart with a reach of 6, so they must close about half the gap before shooting.
    attackers->AddAttackTarget(0, defenders);
    defenders->AddAttackTarget(0, attackers);
  }

  Handle<SiegeNormalTroop> Squad(Vector3 at, bool isAttack) {
    const Handle<SiegeNormalTroop> troop = SceneObject::Create("Squad")->AddComponent<SiegeNormalTroop>();
    troop->isCanAttack = true;
    troop->armySize = 0.3F;
    troop->maxArmyNum = kArchers;
    troop->maxAttackDistance = 6;
    troop->normalMoveSpeed = 100;
    for (int i = 0; i < kArchers; ++i) {
      // Centres the row on the squad's place: for four archers the offsets are -1.5, -0.5, 0.5 and
      // 1.5.
      const Vector3 offset{static_cast<float>(i) - 1.5F, 0, 0};
      const Handle<SceneObject> object = SceneObject::Create("Archer");
      object->transform().SetPosition(at + offset);
      const Handle<GPUSkinningPlayerMono> mono = object->AddComponent<GPUSkinningPlayerMono>();
      // No camera is set up here, so the animation must not depend on being in view.
      mono->cullingMode = GPUSKinningCullingMode::AlwaysAnimate;
      mono->Init(_figure.anim, _figure.bake->mesh, _material, _figure.textureRawData);
      const Handle<SiegeArmyBehavior> archer = object->AddComponent<SiegeArmyBehavior>();
      archer->maxAttackDistance = 6;
      archer->attackCD = 1;
      archer->onAttack = [this](const Value&, Handle<SiegeArmyBehaviorBase> shooter) { Shoot(shooter); };
      troop->armyList()->items.push_back(archer);
      archer->InitTroop(troop, offset);
    }
    troop->SetMaxMoveSpeed(150);
    // Runs after the archers are in the list and tied to the troop. The 20 is the squad's starting
    // hit points, by which the first test divides.
    troop->Init(at, isAttack, 20);
    return troop;
  }

  /// An arrow from the archer's weapon to its target, which takes 5 when it lands.
  void Shoot(const Handle<SiegeArmyBehaviorBase>& shooter) {
    const Handle<SiegeBulletBase> arrow = SiegeBulletBase::GetBullet("arrow");
    // Without a bullet the attack is dropped and not counted as a shot.
    if (!arrow) return;
    const Handle<GPUSkinningPlayerJoint> weapon =
        shooter->sceneObject().GetComponentInChildren<GPUSkinningPlayerJoint>();
    arrow->ReadyShot(shooter, weapon ? Handle<Transform>(weapon->transform()) : Handle<Transform>(shooter->transform()),
                     {});
    const Handle<SiegeArmyBehaviorBase> target = shooter->attackTargetArmy();
    // Without a target the arrow is aimed at the origin; the handler below then deals no damage.
    arrow->Init(target, target ? target->transform().position() : Vector3{}, shooter->myTroop(), false);
    ++shots;
    arrow->onDamageHandler = [this, arrow, target] {
      ++landed;
      // The place is read before Recycle gives the arrow back, so it is the place of the hit.
      landings.push_back(arrow->transform().position());
      if (target) target->DamageHandler(5, {}, 0, true);
      arrow->Recycle();
    };
  }

  Moment Now() const {
    Moment moment;
    for (const Handle<SiegeNormalTroop>& squad : {attackers, defenders}) {
      moment.hp.push_back(squad ? squad->hp : 0);
      int alive = 0;
      if (squad) {
        for (const auto& army : squad->armyList()->items) alive += army && !army->isDead() ? 1 : 0;
      }
      moment.alive.push_back(alive);
    }
    // Equality of two moments also relies on FindComponents listing the archers in the same order
    // both times.
    for (const Handle<SiegeArmyBehavior>& archer : SceneObject::FindComponents<SiegeArmyBehavior>()) {
      moment.places.push_back(archer->transform().position());
    }
    return moment;
  }

  BakedFigure _figure;
  Ref<Material> _material;
  Handle<SceneObject> _arrow;
  Handle<SiegeNormalTroop> attackers, defenders;
  int shots = 0, landed = 0;
  std::vector<Vector3> landings;
};

TEST_F(TinyBattleTest, ArchersWalkIntoRangeShootAndTheLosersFallAndVanish) {
  Stage(7);
  const Vector3 start = attackers->armyList()->items.front()->transform().position();
  RunSeconds(3);
  // They walked towards each other, and stopped within range.
  EXPECT_GT(attackers->armyList()->items.front()->transform().position().z, start.z + 1);
  EXPECT_GT(shots, 0);
  RunSeconds(12);
  // Four hits of 5 use up one squad's 20 hit points, so more than four means the arrows did more
  // than fell one side.
  EXPECT_GT(landed, 4);
  EXPECT_LE(landed, shots);
  // The arrows landed among the other side, not where they were parked.
  for (const Vector3& at : landings) EXPECT_LT(at.y, 100);
  const Moment fought = Now();
  // Each side shows as many soldiers as its hit points allow: 3, 2 and 1 at 15, 10 and 5 of 20.
  for (size_t side = 0; side < 2; ++side) {
    // Hit points can fall below 0, and the square below would turn that positive: a share of -1
    // would allow 2 soldiers.
    const float share = std::max(0.0F, fought.hp[side]) / 20;
    // At 15 hit points the share is 0.75, which gives 4 * (0.225 + 0.39375) = 2.475, rounded up to
    // 3. At 0 it gives 0.
    const auto allowed = static_cast<int>(std::ceil(kArchers * (0.3F * share + 0.7F * share * share)));
    EXPECT_LT(fought.hp[side], 20) << side;
    EXPECT_EQ(fought.alive[side], allowed) << side;
  }
  ASSERT_TRUE(!attackers || attackers->isDead() || !defenders || defenders->isDead()) << "one side has fallen";
  // Bodies vanish 13 seconds after death.
  RunSeconds(15);
  const int left = static_cast<int>(SceneObject::FindComponents<SiegeArmyBehavior>().size());
  EXPECT_LT(left, 2 * kArchers);
}

TEST_F(TinyBattleTest, TheSameSeedFightsTheSameBattle) {
  Stage(11);
  RunSeconds(8);
  const Moment first = Now();
  // Now looks for archers in the whole scene, so any left from the first battle would add places
  // and spoil the comparison.
  Scenes::DestroyAll();
  SiegeBulletBase::ClearBuff();
  RunFrames();
  shots = landed = 0;
  Stage(11);
  RunSeconds(8);
  EXPECT_EQ(Now(), first);
}

TEST_F(TinyBattleTest, TurningTheBattleOffFreezesItsDecisions) {
  Stage(3);
  RunSeconds(4);
  SiegeBattleData::isBattling = false;
  // Two frames pass before the snapshot, so work already under way when the flag changes is not
  // held against the freeze.
  RunFrames(2);
  const Moment frozen = Now();
  const int fired = shots;
  RunSeconds(3);
  EXPECT_EQ(shots, fired);
  // Places are not compared; the claim covers shots and hit points, so an arrow landing late would
  // show here.
  EXPECT_EQ(Now().hp, frozen.hp);
}

}  // namespace
}  // namespace motte::test
