#include "app/boot/GameManager.h"
#include "host/render/Mesh.h"
#include "host/render/MeshHolder.h"
#include "host/scene/Clock.h"
#include "host/scene/SceneObject.h"
#include "host/scene/Scenes.h"
#include "resources/loading/AssetManager.h"
#include "siege/army/SiegeArmyBehaviorBase.h"
#include "siege/battle/SiegeBattleData.h"
#include "siege/bullets/SiegeBulletBase.h"
#include "support/Testing.h"

namespace motte::test {
namespace {

/// Stands for the boot component, which runs the pools' filling.
class Boot : public Component {};

/// Arrows made from a template that has a tail, flown by hand one frame at a time.
class SiegeBulletBaseTest : public Test {
 protected:
  SiegeBulletBaseTest() {
    SiegeBattleData::isBattling = true;
    AssetManager::gameStartMono = SceneObject::Create("Boot")->AddComponent<Boot>();
    _template = SceneObject::CreateDormant("Arrow");
    const Handle<SceneObject> tail = SceneObject::Create("Tail", _template->transform());
    original = _template->AddComponent<SiegeBulletBase>();
    original->bulletType = "arrow";
    original->tail = tail->AddComponent<MeshHolder>();
  }
  ~SiegeBulletBaseTest() override {
    SiegeBulletBase::ClearBuff();
    SiegeBattleData::isBattling = false;
    Scenes::DestroyAll();
    if (_template) _template->DestroyNow();
  }

  /// A live arrow, readied at `from`.
  Handle<SiegeBulletBase> Ready(Vector3 from) {
    const Handle<SiegeBulletBase> bullet = SceneObject::Instantiate(*_template)->GetComponent<SiegeBulletBase>();
    const Handle<SceneObject> hand = SceneObject::Create("Hand");
    hand->transform().SetPosition(from);
    bullet->ReadyShot({}, hand->transform(), {});
    return bullet;
  }

  /// One frame of `seconds` for every enabled arrow.
  static void Fly(double seconds = kFrameTime) {
    RunFrames(1, seconds);
    ThreadMonoBehavior::StaticUpdate();
  }

  static Handle<SiegeArmyBehaviorBase> Soldier(Vector3 at) {
    const Handle<SceneObject> object = SceneObject::Create("Soldier");
    object->transform().SetPosition(at);
    return object->AddComponent<SiegeArmyBehaviorBase>();
  }

  Handle<SceneObject> _template;
  Handle<SiegeBulletBase> original;
};

TEST_F(SiegeBulletBaseTest, AShotOverFourFliesThreeSecondsAndPeaksAtHalfTime) {
  const Handle<SiegeBulletBase> bullet = Ready({0, 0, 0});
  int arrived = 0;
  bullet->onDamageHandler = [&] { ++arrived; };
  bullet->Init({}, {4, 0, 0}, {}, false);
  EXPECT_FLOAT_EQ(bullet->moveTime(), 3.0F);

  // 0.25 s a frame: half time after 6 frames.
  for (int frame = 0; frame < 6; ++frame) Fly(0.25);
  EXPECT_NEAR(bullet->transform().position().x, 2.0F, 1e-4F);
  EXPECT_NEAR(bullet->transform().position().y, 1.125F, 1e-4F);
  for (int frame = 0; frame < 6; ++frame) Fly(0.25);
  // At T it stands on the end point, and has not arrived: arrival is the first frame past it, which moves nothing.
  EXPECT_NEAR(Distance(bullet->transform().position(), {4, 0, 0}), 0.0F, 1e-4F);
  EXPECT_EQ(arrived, 0);
  Fly(0.25);
  EXPECT_EQ(arrived, 1);
  EXPECT_FALSE(bullet->isAlive());
  EXPECT_NEAR(Distance(bullet->transform().position(), {4, 0, 0}), 0.0F, 1e-4F);
  // Arrived and held by the scripts: inert until they recycle it.
  Fly(0.25);
  EXPECT_EQ(arrived, 1);
}

TEST_F(SiegeBulletBaseTest, AShotOverNothingArrivesOnceTimePassesAndATimeScaleOfZeroHoldsItUnlessItIgnoresIt) {
  const Handle<SiegeBulletBase> still = Ready({1, 1, 1});
  still->Init({}, {1, 1, 1}, {}, false);
  Fly(0);
  EXPECT_TRUE(still->isAlive());
  Fly();
  EXPECT_FALSE(still->isAlive());
  // Without a handler it went back to its pool.
  EXPECT_EQ(still->transform().position(), SiegeBulletBase::POSITION);
  EXPECT_THAT(SiegeBulletBase::pooled("arrow"), ElementsAre(still));

  const Handle<SiegeBulletBase> scaled = Ready({0, 0, 0});
  const Handle<SiegeBulletBase> real = Ready({0, 0, 0});
  real->isIgnoreTimeScale = true;
  scaled->Init({}, {9, 0, 0}, {}, false);
  real->Init({}, {9, 0, 0}, {}, false);
  Clock::SetTimeScale(0);
  for (int frame = 0; frame < 4; ++frame) Fly();
  Clock::SetTimeScale(1);
  EXPECT_EQ(scaled->moveTimeCount(), 0);
  EXPECT_EQ(scaled->transform().position(), Vector3{});
  EXPECT_GT(real->moveTimeCount(), 0);
  EXPECT_GT(real->transform().position().x, 0);
}

TEST_F(SiegeBulletBaseTest, ItFollowsALiveTargetAndKeepsTheLastEndPointOnceTheTargetIsGone) {
  const Handle<SiegeArmyBehaviorBase> target = Soldier({4, 0, 0});
  const Handle<SiegeBulletBase> bullet = Ready({0, 0, 0});
  bullet->onDamageHandler = [] {};
  bullet->Init(target, {4, 0, 0}, {}, false);
  Fly();
  target->transform().SetPosition({6, 0, 0});
  Fly();
  EXPECT_EQ(bullet->targetPos(), (Vector3{6, 0, 0}));
  // The flight time stays the one of the launch.
  EXPECT_FLOAT_EQ(bullet->moveTime(), 3.0F);
  target->sceneObject().DestroyNow();
  Fly();
  EXPECT_EQ(bullet->targetPos(), (Vector3{6, 0, 0}));
  RunSeconds(3);
  ThreadMonoBehavior::StaticUpdate();
  for (int frame = 0; frame < 100 && bullet->isAlive(); ++frame) Fly();
  EXPECT_FALSE(bullet->isAlive());
  EXPECT_NEAR(Distance(bullet->transform().position(), {6, 0, 0}), 0.0F, 1e-3F);
}

TEST_F(SiegeBulletBaseTest, WithoutATargetItFliesToTheGivenPointEvenWhenAimedAtASquad) {
  for (const bool isFocusTroop : {false, true}) {
    const Handle<SiegeBulletBase> bullet = Ready({0, 0, 0});
    bullet->onDamageHandler = [] {};
    bullet->Init({}, {0, 0, 9}, {}, isFocusTroop);
    for (int frame = 0; frame < 200 && bullet->isAlive(); ++frame) Fly(0.05);
    EXPECT_FALSE(bullet->isAlive());
    EXPECT_NEAR(Distance(bullet->transform().position(), {0, 0, 9}), 0.0F, 1e-3F) << isFocusTroop;
  }
}

TEST_F(SiegeBulletBaseTest, OnlyAReadiedProjectileFliesAndItStaysApartFromItsShooter) {
  const Handle<SiegeBulletBase> unready = SceneObject::Instantiate(*_template)->GetComponent<SiegeBulletBase>();
  unready->SetEnabled(true);
  unready->Init({}, {3, 0, 0}, {}, false);
  Fly();
  EXPECT_EQ(unready->transform().position(), Vector3{});

  // Held at the hand, it follows the hand; the shooter's removal leaves it whole.
  const Handle<SceneObject> shooter = SceneObject::Create("Shooter");
  const Handle<SceneObject> hand = SceneObject::Create("Hand", shooter->transform());
  const Handle<SceneObject> aim = SceneObject::Create("Aim");
  SiegeBulletBase::AddBulletSrc(original, 0);
  aim->transform().SetPosition({0, 0, 10});
  const Handle<SiegeBulletBase> bullet = SiegeBulletBase::GetBullet("arrow");
  ASSERT_TRUE(bullet);
  int readied = 0;
  bullet->onReadyHandler = [&] { ++readied; };
  bullet->ReadyShot({}, hand->transform(), aim->transform());
  EXPECT_EQ(readied, 1);
  EXPECT_FALSE(bullet->transform().parent());
  EXPECT_NEAR(Distance(bullet->transform().forward(), Vector3{0, 0, 1}), 0.0F, 1e-6F);
  // Aimed once; then it moves and turns with the hand, as a child of it would.
  shooter->transform().SetPosition({2, 1, 0});
  shooter->transform().SetRotation(Quaternion::AngleAxis(90, {0, 1, 0}));
  Fly();
  EXPECT_EQ(bullet->transform().position(), (Vector3{2, 1, 0}));
  EXPECT_NEAR(Distance(bullet->transform().forward(), Vector3{1, 0, 0}), 0.0F, 1e-5F);
  shooter->DestroyNow();
  RunFrames();
  ASSERT_TRUE(bullet);
  // The battle ends while it waits: parked, out of every pool, and ready for the next battle.
  SiegeBattleData::isBattling = false;
  Fly();
  EXPECT_FALSE(bullet->enabled());
  EXPECT_EQ(bullet->transform().position(), SiegeBulletBase::POSITION);
  EXPECT_TRUE(SiegeBulletBase::pooled("arrow").empty());
}

/// The frame as the boot component runs it: the projectiles' step, then the players, which move a joint.
class PlayerFrame : public Component {
 public:
  Handle<Transform> joint;
  Vector3 step;

 protected:
  void OnFrame() override {
    ThreadMonoBehavior::StaticUpdate();
    joint->SetLocalPosition(joint->localPosition() + step);
  }
};

TEST_F(SiegeBulletBaseTest, AReadiedProjectileIsAtTheHandWhereTheFramesPlayersLeftIt) {
  const Handle<SceneObject> hand = SceneObject::Create("Hand");
  const Handle<SceneObject> aim = SceneObject::Create("Aim");
  aim->transform().SetPosition({0, 0, 10});
  const auto frame = SceneObject::Create("Boot")->AddComponent<PlayerFrame>();
  frame->joint = hand->transform();
  frame->step = {1, 0, 0};
  const Handle<SiegeBulletBase> bullet = SceneObject::Instantiate(*_template)->GetComponent<SiegeBulletBase>();
  bullet->ReadyShot({}, hand->transform(), aim->transform());
  for (const float x : {1.0F, 2.0F, 3.0F}) {
    RunFrames();
    EXPECT_EQ(bullet->transform().position(), (Vector3{x, 0, 0}));
  }
  // Launched from within the players' pass, it leaves from the hand as the players have just put it.
  hand->transform().SetPosition({4, 0, 0});
  bullet->Init({}, {4, 0, 4}, {}, false);
  EXPECT_EQ(bullet->transform().position(), (Vector3{4, 0, 0}));
  EXPECT_NEAR(Distance(bullet->transform().forward(), Vector3{0, 0, 1}), 0.0F, 1e-6F);

  // Without a hand it waits where a child of none would, at the origin.
  const Handle<SiegeBulletBase> loose = SceneObject::Instantiate(*_template)->GetComponent<SiegeBulletBase>();
  loose->transform().SetPosition({5, 5, 5});
  loose->ReadyShot({}, {}, {});
  RunFrames();
  EXPECT_EQ(loose->transform().position(), Vector3{});
}

TEST_F(SiegeBulletBaseTest, PoolsFillOneAFrameAndHandOutEachProjectileOnce) {
  SiegeBulletBase::AddBulletSrc(original, 3);
  // A second template for the type is ignored.
  const Handle<SceneObject> other = SceneObject::Instantiate(*_template);
  SiegeBulletBase::AddBulletSrc(other->GetComponent<SiegeBulletBase>(), 10);
  EXPECT_EQ(SiegeBulletBase::pooled("arrow").size(), 1U);
  RunFrames(5);
  const std::vector<Handle<SiegeBulletBase>> made = SiegeBulletBase::pooled("arrow");
  ASSERT_EQ(made.size(), 3U);
  for (const Handle<SiegeBulletBase>& bullet : made) {
    EXPECT_FALSE(bullet->enabled());
    EXPECT_EQ(bullet->transform().position(), SiegeBulletBase::POSITION);
    EXPECT_NE(&bullet->sceneObject(), &*other);
  }

  int used = 0, recycled = 0;
  const Handle<SiegeBulletBase> first = SiegeBulletBase::GetBullet("arrow");
  EXPECT_EQ(first, made[0]);
  first->onUsedHandler = [&] { ++used; };
  first->onRecycleHandler = [&] { ++recycled; };
  // Recycled twice, it is pooled once, and handed out once.
  first->Recycle();
  first->Recycle();
  EXPECT_EQ(recycled, 1);
  EXPECT_THAT(SiegeBulletBase::pooled("arrow"), ElementsAre(made[1], made[2], first));
  // An entry destroyed while idle is passed over.
  made[1]->sceneObject().DestroyNow();
  EXPECT_EQ(SiegeBulletBase::GetBullet("arrow"), made[2]);
  EXPECT_EQ(SiegeBulletBase::GetBullet("arrow"), first);
  EXPECT_EQ(used, 1);
  // An empty pool copies its template; a type without one has nothing.
  const Handle<SiegeBulletBase> copy = SiegeBulletBase::GetBullet("arrow");
  ASSERT_TRUE(copy);
  EXPECT_NE(copy, first);
  EXPECT_FALSE(SiegeBulletBase::GetBullet("stone"));

  // Outside a battle a recycled projectile is parked but not pooled.
  SiegeBattleData::isBattling = false;
  copy->Recycle();
  EXPECT_TRUE(SiegeBulletBase::pooled("arrow").empty());
}

TEST_F(SiegeBulletBaseTest, ATemplateGoneWithItsSceneLetsTheTypeBeRegisteredAgain) {
  const Handle<SceneObject> live = SceneObject::Instantiate(*_template);
  SiegeBulletBase::AddBulletSrc(live->GetComponent<SiegeBulletBase>(), 2);
  RunFrames(3);
  ASSERT_EQ(SiegeBulletBase::pooled("arrow").size(), 2U);
  // A scene change takes the template and the copies.
  for (const Handle<SiegeBulletBase>& bullet : SiegeBulletBase::pooled("arrow")) bullet->sceneObject().Destroy();
  live->Destroy();
  RunFrames();
  EXPECT_TRUE(SiegeBulletBase::pooled("arrow").empty());
  EXPECT_FALSE(SiegeBulletBase::GetBullet("arrow"));

  SiegeBulletBase::AddBulletSrc(original, 1);
  RunFrames(2);
  ASSERT_EQ(SiegeBulletBase::pooled("arrow").size(), 1U);
  // `ClearBuff` forgets the template and destroys the pooled.
  const Handle<SiegeBulletBase> pooled = SiegeBulletBase::pooled("arrow").front();
  SiegeBulletBase::ClearBuff();
  RunFrames();
  EXPECT_FALSE(pooled);
  EXPECT_FALSE(SiegeBulletBase::GetBullet("arrow"));
}

TEST_F(SiegeBulletBaseTest, ASoftRestartTearsThePoolsDownAndStopsTheirFilling) {
  SiegeBulletBase::AddBulletSrc(original, 10);
  RunFrames(2);
  const std::vector<Handle<SiegeBulletBase>> made = SiegeBulletBase::pooled("arrow");
  ASSERT_FALSE(made.empty());
  GameManager::clearSiege();
  RunFrames(3);
  for (const Handle<SiegeBulletBase>& bullet : made) EXPECT_FALSE(bullet);
  EXPECT_TRUE(SiegeBulletBase::pooled("arrow").empty());
  // The next battle registers its type afresh, even with a template that outlived the restart.
  SiegeBattleData::isBattling = true;
  SiegeBulletBase::AddBulletSrc(original, 1);
  RunFrames(2);
  EXPECT_EQ(SiegeBulletBase::pooled("arrow").size(), 1U);
}

TEST_F(SiegeBulletBaseTest, TheTailIsTwoRibbonsThatGrowAndShrinkBehindTheHead) {
  const Handle<SiegeBulletBase> bullet = Ready({0, 0, 0});
  const Ref<Mesh> mesh = bullet->tailMesh();
  ASSERT_TRUE(mesh);
  EXPECT_EQ(bullet->tail->sharedMesh, mesh);
  ASSERT_EQ(mesh->vertices().size(), 32U);
  ASSERT_EQ(mesh->triangles().size(), 84U);
  EXPECT_EQ(mesh->vertices()[5], (Vector3{-0.1F, -0.05F, 0}));
  EXPECT_EQ(mesh->vertices()[21], (Vector3{-0.1F, 0, -0.05F}));
  EXPECT_EQ(mesh->uvs()[14], (Vector2{1, 0}));
  EXPECT_THAT(std::vector<int>(mesh->triangles().begin() + 42, mesh->triangles().begin() + 48),
              ElementsAre(16, 17, 18, 18, 17, 19));

  bullet->onDamageHandler = [] {};
  bullet->Init({}, {4, 0, 0}, {}, false);
  const auto lengthAt = [&] {
    const std::vector<Vector3>& v = mesh->vertices();
    // Head (vertices 0, 1) to end (14, 15), and the head's width against the end's.
    return std::tuple{Distance(v[0] + v[1], v[14] + v[15]) / 2, Distance(v[0], v[1]), Distance(v[14], v[15])};
  };
  Fly(0.5);
  const auto [early, headWidth, endWidth] = lengthAt();
  EXPECT_NEAR(headWidth, 0.09F, 1e-4F);
  EXPECT_NEAR(endWidth, 0.02F, 1e-4F);
  // The head is on the projectile.
  const Vector3 head = bullet->tail->transform().TransformPoint((mesh->vertices()[0] + mesh->vertices()[1]) / 2);
  EXPECT_NEAR(Distance(head, bullet->transform().position()), 0.0F, 1e-4F);
  for (int frame = 0; frame < 3; ++frame) Fly(0.5);
  const float longest = std::get<0>(lengthAt());
  EXPECT_GT(longest, early);
  Fly(0.9);  // 2.9 of 3 seconds
  EXPECT_LT(std::get<0>(lengthAt()), longest / 4);
}

}  // namespace
}  // namespace motte::test
