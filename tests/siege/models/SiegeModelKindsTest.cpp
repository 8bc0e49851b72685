/*
 * Checks how the different soldier models choose targets, move, turn, attack and play their
 * motions. Soldiers are tied to squads, a squad is given its foes and the order to attack, and
 * each half of a decision is then called by name: the Thread functions work out a target position
 * or a turn, and the main-thread functions apply it and raise the callbacks. The order of those
 * calls matters, since one half reads what the other left behind. The last tests replace the
 * GPU-skinned player with an animator or with baked flip-books, and expect the same requests and
 * frame events to work.
 */
#include <set>

#include "app/threading/ThreadMonoBehavior.h"
#include "host/anim/Animation.h"
#include "host/anim/Animator.h"
#include "host/anim/SkinnedMeshRenderer.h"
#include "host/render/Material.h"
#include "host/render/Shader.h"
#include "host/scene/Scenes.h"
#include "lib/events/EventManager.h"
#include "siege/battle/SiegeBattleData.h"
#include "siege/bullets/SiegeBulletBase.h"
#include "siege/flipbook/DynamicBakeMesh.h"
#include "siege/models/SiegeArmyBehaviorLocate.h"
#include "siege/models/SiegeBossBehavior.h"
#include "siege/models/SiegeCompatibleAnimatorBehavior.h"
#include "siege/models/SiegeCompatibleArmyBehavior.h"
#include "siege/skinning/SkinningFixture.h"
#include "siege/troops/SiegeNormalTroop.h"
#include "support/Testing.h"

namespace motte::test {
namespace {

using Army = Handle<SiegeArmyBehaviorBase>;

/// Soldiers of each kind of model, in squads that the tests order by hand: the worker's and the main thread's steps
/// are called directly, so each decision can be seen on its own.
class SiegeModelKindsTest : public Test {
 protected:
  // These battle settings are static, so they must be in place before a squad or soldier is made,
  // and the destructor has to put them back.
  SiegeModelKindsTest() {
    SiegeBattleData::isBattling = true;
    SiegeBattleData::gridSizeY = 1;
  }
  // The projectile pool, the battle settings, the scenes, the worker thread and the baked frames
  // all outlive the fixture; what one test leaves in them would reach the next.
  ~SiegeModelKindsTest() override {
    SiegeBulletBase::ClearBuff();
    SiegeBattleData::isBattling = false;
    SiegeBattleData::gridSizeY = 0;
    Scenes::DestroyAll();
    ThreadMonoBehavior::DestroyThread();
    DynamicBakeMesh::ClearBakeMeshCache();
  }

  /// A GPU-skinned soldier of model `T` at `at`, tied to `troop`.
  template <class T>
  Handle<T> Soldier(const Handle<SiegeTroopBase>& troop, Vector3 at = {}) {
    // Built once for each kind of model and then shared by its soldiers. It has no "die" clip, so
    // a test that kills a soldier needs another animation.
    static const Ref<GPUSkinningAnimation> anim = MakeAnimation({{"stand", 1, 10, GPUSkinningWrapMode::Loop},
                                                                 {"run", 1, 10, GPUSkinningWrapMode::Loop},
                                                                 {"attack", 1, 10, GPUSkinningWrapMode::Once}});
    // Each soldier gets a material of its own, while the animation is shared.
    const Handle<GPUSkinningPlayerMono> mono = MakeModel(anim, New<Material>(), 0, at);
    const Handle<T> soldier = mono->sceneObject().template AddComponent<T>();
    // The tie goes both ways: the squad lists the soldier, and the soldier is told its squad. A
    // null squad leaves it on its own.
    if (troop) {
      troop->armyList()->items.push_back(soldier);
      soldier->InitTroop(troop, {});
    }
    return soldier;
  }

  static Handle<SiegeNormalTroop> Squad(Vector3 at) {
    const Handle<SiegeNormalTroop> troop = SceneObject::Create("Squad")->AddComponent<SiegeNormalTroop>();
    troop->Init(at, true, 20);
    return troop;
  }
};

TEST_F(SiegeModelKindsTest, ABossFightsItsSquadsFirstTargetWalkingAlongZAndOnlyTheScriptsKnockItBack) {
  const Handle<SiegeNormalTroop> bosses = Squad({0, 0, 0});
  const Handle<SiegeNormalTroop> foes = Squad({5, 2, 20});
  const Handle<SiegeBossBehavior> boss = Soldier<SiegeBossBehavior>(bosses);
  // The foes start 20 away along z, out of reach. Later they stand at {1, 0, 2}, about 2.2 away
  // and so within 3, where the boss stops and attacks.
  boss->maxAttackDistance = 3;
  int attacks = 0;
  boss->onAttack = [&](const Value&, Army) { ++attacks; };
  bosses->SetIsOrderAttack(true);

  // No target: it waits, and says so once for all bosses (once in the process, which may have heard it before).
  const LogCapture log;
  const Handle<SiegeBossBehavior> other = Soldier<SiegeBossBehavior>(bosses);
  // Two bosses over five steps give ten occasions for the message.
  for (int step = 0; step < 5; ++step) {
    boss->ThreadUpdateAttackState(0.1F);
    other->ThreadUpdateAttackState(0.1F);
  }
  EXPECT_LE(log.Count("Boss"), 1) << log.text();
  EXPECT_EQ(boss->moveTargetPos(), Vector3{});

  bosses->AddAttackTarget(0, foes);
  boss->ThreadUpdateAttackState(0.1F);
  EXPECT_EQ(boss->moveTargetPos(), (Vector3{0, 0, 20})) << "its own x and height, the target's z";
  // Calling Init again moves the squad, which brings it within the boss's reach without any
  // walking.
  foes->Init({1, 0, 2}, false, 20);
  boss->ThreadUpdateAttackState(0.1F);
  EXPECT_EQ(boss->moveTargetPos(), Vector3{});
  // The worker's step has already decided that the boss is in reach; the callback is raised here,
  // on the main thread's side.
  boss->UpdateAttackState();
  EXPECT_EQ(attacks, 1);

  std::vector<float> knocks;
  boss->onImpact = [&](const Value&, Army, float distance) { knocks.push_back(distance); };
  // The boss hands the distance to onImpact and does not enter the impact state itself, so a
  // script has to do any moving.
  boss->Impact(2, {0, 0, 5}, true);
  EXPECT_THAT(knocks, ElementsAre(2));
  EXPECT_FALSE(boss->isImpacting());
  // It flashes only when it may.
  boss->GetHitEffect();
  // After 0.05 s a flash is halfway to its peak, so a colour that is still white means that no
  // flash began.
  RunFrames(1, 0.05);
  boss->CustomUpdate();
  EXPECT_EQ(boss->curColor(), kWhite);
  boss->canGetHit = true;
  boss->GetHitEffect();
  RunFrames(1, 0.05);
  boss->CustomUpdate();
  EXPECT_NE(boss->curColor(), kWhite);
}

// Three hit points stand 3 apart at height 2. Each shot aims at one of them with an offset, so the
// test finds out which point the aim belongs to, then moves the boss and expects the aim to move
// by the same amount.
TEST_F(SiegeModelKindsTest, ProjectilesAimAtOneOfABossesHitPointsAndFollowIt) {
  const Handle<SiegeBossBehavior> boss = Soldier<SiegeBossBehavior>(Squad({}));
  for (const float x : {-3.0F, 0.0F, 3.0F}) {
    const Handle<SceneObject> point = SceneObject::Create("Hit", boss->transform());
    point->transform().SetLocalPosition({x, 2, 0});
    boss->hitPositions.push_back(point->transform());
  }
  const Handle<SceneObject> arrow = SceneObject::Create("Arrow");
  const Handle<SiegeBulletBase> original = arrow->AddComponent<SiegeBulletBase>();
  original->bulletType = "arrow";
  const Handle<SceneObject> hand = SceneObject::Create("Hand");
  hand->transform().SetPosition({0, 0, -30});

  // Thirty shots at three points make it very unlikely that random choice leaves one of them out,
  // so the test can expect all three.
  std::set<int> chosen;
  for (int shot = 0; shot < 30; ++shot) {
    const Handle<SiegeBulletBase> bullet = SiegeBulletBase::GetBullet("arrow");
    // GetBullet gives null until a source for "arrow" has been added. That round fires nothing, so
    // the count is taken back and thirty real shots remain. Later rounds can use the projectile
    // recycled at the end of the one before.
    if (!bullet) {
      SiegeBulletBase::AddBulletSrc(original, 0);
      --shot;
      continue;
    }
    bullet->ReadyShot({}, hand->transform(), {});
    bullet->Init(boss, {}, {}, false);
    bullet->onDamageHandler = [] {};
    // The frame and the update after it must both run before targetPos is read; the same pair is
    // repeated once the boss has moved.
    RunFrames();
    ThreadMonoBehavior::StaticUpdate();
    const Vector3 aimed = bullet->targetPos();
    int nearest = -1;
    for (int i = 0; i < 3; ++i) {
      const Vector3 away = aimed - boss->hitPositions[static_cast<size_t>(i)]->position();
      // The aim belongs to a point when it lies within 2.1 of it on every axis. If it fits none,
      // the index stays -1 and the assertion prints the position.
      if (std::abs(away.x) <= 2.1F && std::abs(away.y) <= 2.1F && std::abs(away.z) <= 2.1F) nearest = i;
    }
    ASSERT_GE(nearest, 0) << aimed.x << ", " << aimed.y << ", " << aimed.z;
    chosen.insert(nearest);
    // It follows the point, offset and all, as the boss moves.
    boss->transform().SetPosition(boss->transform().position() + Vector3{0, 0, 1});
    RunFrames();
    ThreadMonoBehavior::StaticUpdate();
    EXPECT_NEAR(Distance(bullet->targetPos(), aimed + Vector3{0, 0, 1}), 0.0F, 1e-4F);
    bullet->Recycle();
  }
  EXPECT_EQ(chosen.size(), 3U);
}

TEST_F(SiegeModelKindsTest, ALocatedSoldierAttacksFromWhereItStands) {
  const Handle<SiegeNormalTroop> mine = Squad({});
  const Handle<SiegeNormalTroop> foes = Squad({0, 0, 50});
  const Handle<SiegeArmyBehaviorLocate> archer = Soldier<SiegeArmyBehaviorLocate>(mine);
  const Army foe = Soldier<SiegeArmyBehavior>(foes, {0, 0, 50});
  int attacks = 0;
  archer->onAttack = [&](const Value&, Army) { ++attacks; };
  mine->AddAttackTarget(0, foes);
  mine->SetIsOrderAttack(true);
  // This first call picks the target. The worker's step then judges it, and the second call raises
  // the attack, so onAttack is heard once.
  archer->UpdateAttackState();
  ASSERT_EQ(archer->attackTargetArmy(), foe);
  archer->ThreadUpdateAttackState(0.1F);
  // The foe is 50 away, yet the place to move to stays zero: this model attacks across the
  // distance instead of closing it.
  EXPECT_EQ(archer->moveTargetPos(), Vector3{}) << "it never approaches";
  archer->UpdateAttackState();
  EXPECT_EQ(attacks, 1);
  // A squad that no longer fights drops the target.
  mine->SetIsOrderAttack(false);
  archer->ThreadUpdateAttackState(0.1F);
  EXPECT_FALSE(archer->attackTargetArmy());
}

// UpdateThreadAttackRotation works out the turn and UpdateAttackRotation applies it, so they are
// called in that order each time. The soldier starts out facing +z and its foe is at +x, so the x
// part of its facing measures how far it has turned.
TEST_F(SiegeModelKindsTest, TheAttackTurnSnapsToAFixedPointAndEasesTowardsATargetOnlyWhileStanding) {
  const Handle<SiegeNormalTroop> mine = Squad({});
  const Handle<SiegeNormalTroop> foes = Squad({10, 0, 0});
  const Handle<SiegeArmyBehavior> soldier = Soldier<SiegeArmyBehavior>(mine);
  Soldier<SiegeArmyBehavior>(foes, {10, 0, 0});
  mine->AddAttackTarget(0, foes);
  mine->SetIsOrderAttack(true);
  RunFrames();  // first frames: the attack turn starts from the object's rotation
  soldier->UpdateAttackState();
  ASSERT_TRUE(soldier->attackTargetArmy());
  const auto facing = [&] { return soldier->transform().forward(); };

  // Walking, it does not turn to its target.
  soldier->MoveTo({0, 0, -10});
  soldier->UpdateThreadAttackRotation(0.1F);
  soldier->UpdateAttackRotation();
  EXPECT_NEAR(Distance(facing(), {0, 0, 1}), 0.0F, 1e-4F);
  // Standing, it eases towards it: part of the way in one step.
  soldier->StopMove();
  soldier->UpdateThreadAttackRotation(0.1F);
  soldier->UpdateAttackRotation();
  // The two bounds catch both failures: below 0.1 it has hardly turned, and above 0.99 it has
  // snapped round at once.
  EXPECT_GT(facing().x, 0.1F);
  EXPECT_LT(facing().x, 0.99F);
  // A fixed point is faced at once, even while walking.
  soldier->lookAtTarget = {0, 0, -10};
  // It walks towards +z, its foe is at +x and the point lies at -z, so facing -z can come from
  // nothing but the point.
  soldier->MoveTo({0, 0, 10});
  soldier->UpdateThreadAttackRotation(0.1F);
  soldier->UpdateAttackRotation();
  EXPECT_NEAR(Distance(facing(), {0, 0, -1}), 0.0F, 1e-4F);
}

/// A state machine with a state for each motion, each playing a looping clip of its name, entered when "curMotion"
/// names it.
Ref<AnimatorController> MotionController() {
  const auto controller = New<AnimatorController>();
  // The motion values start at 0, so the default of -1 meets no condition and asks for no change.
  controller->parameters = {{"curMotion", AnimatorParameterType::Int, -1},
                            {"runMotionSpeed", AnimatorParameterType::Float, 1}};
  for (int value = 0; value < kSiegeMotionCount; ++value) {
    const auto clip = New<AnimationClip>();
    clip->name = MotionName(static_cast<SiegeMotionType>(value));
    clip->SetLength(1);
    clip->wrapMode = WrapMode::Loop;
    // States are added in the order of the motion values, so a state's index equals its motion's
    // number. The transition's target below relies on that.
    controller->states.push_back({.name = clip->name, .clip = clip});
    // With a duration of 0 the new state takes over without a blend, so the current clip's name is
    // clear after the change.
    AnimatorController::Transition toIt{.to = value, .duration = 0};
    // Parameter 0 is "curMotion", the first in the list above; reordering that list would tie the
    // condition to the run speed.
    toIt.conditions.push_back(
        {.parameter = 0, .mode = AnimatorController::Condition::Mode::Equals, .threshold = static_cast<float>(value)});
    controller->transitions.push_back(toIt);
  }
  return controller;
}

TEST_F(SiegeModelKindsTest, AnAnimatorSoldierAsksItsStateMachinesAndFlashesItsOwnMaterials) {
  const Handle<SceneObject> object = SceneObject::Create("Soldier");
  const Handle<SkinnedMeshRenderer> skin =
      SceneObject::Create("Body", object->transform())->AddComponent<SkinnedMeshRenderer>();
  const Ref<Material> shared = Material::Create("Unlit/Color");
  skin->SetSharedMaterial(shared);
  const Handle<Animator> animator = object->AddComponent<Animator>();
  animator->SetController(MotionController());
  const Handle<SiegeCompatibleAnimatorBehavior> soldier = object->AddComponent<SiegeCompatibleAnimatorBehavior>();
  soldier->_anims = {animator};
  std::vector<std::string> heard;
  soldier->SetMotionInCallBack(SiegeMotionType::attack, [&](const Value&, Army) { heard.push_back("in attack"); });
  soldier->SetMotionOutCallBack(SiegeMotionType::attack, [&](const Value&, Army) { heard.push_back("out attack"); });
  // The state machine needs a current clip before the soldier's first step, because the soldier
  // reads its motion from there.
  animator->Play("stand");
  RunFrames();
  soldier->CustomUpdate();

  soldier->UpdateAnim(SiegeMotionType::attack, false, 2);
  soldier->CustomUpdate();
  EXPECT_EQ(animator->GetInteger("curMotion"), static_cast<int>(SiegeMotionType::attack));
  EXPECT_EQ(animator->speed, 2);
  EXPECT_THAT(heard, ElementsAre("in attack"));
  RunFrames();
  ASSERT_EQ(animator->currentClipName(), "attack");
  // Reached, the parameter is released.
  soldier->CustomUpdate();
  // Were the value left at "attack", its condition would go on holding. The motion is still known
  // afterwards, from the clip that plays.
  EXPECT_EQ(animator->GetInteger("curMotion"), -1);
  EXPECT_EQ(soldier->GetCurMotionType(), SiegeMotionType::attack);

  // The run factor goes to "runMotionSpeed", and the run is asked for.
  soldier->UpdateRunMotion(5, 10, 0.1F);
  // The factor is 5/10 = 0.5. This step also leaves "attack", which is when its out callback is
  // heard.
  soldier->CustomUpdate();
  EXPECT_EQ(animator->GetFloat("runMotionSpeed"), 0.5F);
  EXPECT_EQ(animator->GetInteger("curMotion"), static_cast<int>(SiegeMotionType::run));
  EXPECT_THAT(heard, ElementsAre("in attack", "out attack"));

  // The flash colours the renderer's own material, and a lit soldier draws it unlit.
  const Ref<Material> own = skin->materials().front();
  ASSERT_NE(own, shared);
  const Color sharedColor = shared->GetColor("_Color");
  soldier->GetHitEffect();
  RunFrames(1, 0.05);
  soldier->CustomUpdate();
  // At 0.05 s the flash is halfway from white to red, so green is 0.5. The renderer's own copy
  // carries it, so others drawn with the shared material do not flash.
  EXPECT_NEAR(own->GetColor("_Color").g, 0.5F, 1e-3F);
  EXPECT_EQ(shared->GetColor("_Color"), sharedColor) << "the shared one is left alone";
  soldier->Light(true);
  EXPECT_EQ(own->shader(), Shader::Find("Mobile/Unlit (Supports Lightmap)"));
  soldier->Light(false);
  EXPECT_EQ(own->shader(), shared->shader());

  // A playback speed goes only with the motion that it was asked with.
  ASSERT_EQ(soldier->GetCurMotionType(), SiegeMotionType::run);
  // The request for "run" at speed 3 is replaced before any step carries it out, and its speed
  // goes with it. The -1 given with "stand" sets no speed, so the animator keeps the 2 that came
  // with "attack".
  soldier->UpdateAnim(SiegeMotionType::run, false, 3);
  soldier->UpdateAnim(SiegeMotionType::stand, false, -1);
  soldier->CustomUpdate();
  EXPECT_EQ(animator->GetInteger("curMotion"), static_cast<int>(SiegeMotionType::stand));
  EXPECT_EQ(animator->speed, 2);
}

TEST_F(SiegeModelKindsTest, ABakedSoldierPlaysItsFlipBooksAndSendsTheirMessages) {
  const Handle<SceneObject> object = SceneObject::Create("Soldier");
  // Held inactive until the skin, clips, events and soldier are all in place, so that activation
  // finds a complete model.
  object->SetActive(false);
  Transform& hips = SceneObject::Create("Hips", object->transform())->transform();
  const auto mesh = New<Mesh>();
  // One triangle, with every vertex bound to a single bone at full weight, is enough of a skin to
  // bake.
  mesh->SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
  mesh->SetTriangles({0, 1, 2});
  BoneWeight weight;
  weight.weight[0] = 1;
  mesh->SetBoneWeights({weight, weight, weight});
  mesh->SetBindposes({Matrix4()});
  const auto skin = SceneObject::Create("Body", object->transform())->AddComponent<SkinnedMeshRenderer>();
  skin->sharedMesh = mesh;
  skin->bones = {Handle<Transform>(&hips)};
  skin->SetSharedMaterial(New<Material>());
  const auto animation = object->AddComponent<Animation>();
  animation->playAutomatically = false;
  for (const char* name : {"stand", "attack"}) {
    auto clip = New<AnimationClip>();
    clip->name = name;
    // With a frame every 0.033 s, a clip of 0.3 s gives ceil(9.09) = 10 frames, so the messages on
    // frames 2 and 3 lie inside it.
    clip->SetLength(0.3F);
    clip->wrapMode = WrapMode::Loop;
    animation->AddClip(clip, name);
  }
  const Handle<DynamicBakeMesh> player = object->AddComponent<DynamicBakeMesh>();
  player->curAnimationName = "baked";
  const auto events = New<DictionaryKIntVString>();
  events->Add(2, "1");
  events->Add(3, "9");
  // Events are filed under the animation's name, "@" and the clip's name, so "baked" must match
  // curAnimationName above.
  player->_animationEvent->Add("baked@attack", events);
  const Handle<SiegeCompatibleArmyBehavior> soldier = object->AddComponent<SiegeCompatibleArmyBehavior>();
  object->SetActive(true);

  std::vector<std::string> heard;
  const Value sender(object);
  // Passing the sender limits the handlers to this soldier's messages. The motion is noted as the
  // message arrives, which shows whether the soldier had already changed it.
  const auto listen = [&](std::string name) {
    return EventManager::instance().AddHandler(
        name,
        [&, name](const Value&, std::string_view, const Values&) {
          heard.push_back(name + " while " + player->curMotionName());
        },
        sender);
  };
  const Ref<EventData> one = listen("SiegeEventType_1");
  const Ref<EventData> nine = listen("SiegeEventType_9");
  soldier->UpdateAnim(SiegeMotionType::attack, true);
  soldier->CustomUpdate();
  EXPECT_EQ(player->curMotionName(), "attack");
  // Both calls are needed in each round: one moves the scene's clock, the other updates the
  // flip-book player. Message "9" sits one frame after "1", so the change of motion has to come at
  // once to keep it from being sent.
  for (int frame = 0; frame < 12; ++frame) {
    RunFrames();
    ThreadMonoBehavior::StaticUpdate();
  }
  // Message "1" sends it back to "stand" before the bus hears it, and "stand" has no messages.
  EXPECT_THAT(heard, ElementsAre("SiegeEventType_1 while stand"));
}

}  // namespace
}  // namespace motte::test
