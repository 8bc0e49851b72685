#include <atomic>
#include <chrono>
#include <thread>

#include "app/threading/ThreadMonoBehavior.h"
#include "host/anim/Animation.h"
#include "host/anim/SkinnedMeshRenderer.h"
#include "host/render/Material.h"
#include "host/render/MeshHolder.h"
#include "host/render/MeshRenderer.h"
#include "host/scene/FrameLoop.h"
#include "host/scene/SceneObject.h"
#include "host/scene/Scenes.h"
#include "host/scene/Transform.h"
#include "siege/flipbook/DynamicBakeMesh.h"
#include "support/FreshWorld.h"
#include "support/LogCapture.h"
#include "support/Script.h"
#include "support/Testing.h"

namespace motte::test {
namespace {

constexpr float kFrame = 0.033F;

/// A clip that slides the hips along x from 0 to `distance` and turns the hand about y by 90 degrees over `length`.
Ref<AnimationClip> Slide(std::string name, float length, float distance, WrapMode wrapMode) {
  auto clip = New<AnimationClip>();
  clip->name = std::move(name);
  clip->wrapMode = wrapMode;
  clip->AddCurve(
      {{"Hips", CurveBinding::Kind::Position, "", ""}, Interpolation::Linear, {0, length}, {0, 0, 0, distance, 0, 0}});
  const Quaternion turned = Quaternion::Euler({0, 90, 0});
  clip->AddCurve({{"Hips/Hand", CurveBinding::Kind::Rotation, "", ""},
                  Interpolation::Linear,
                  {0, length},
                  {0, 0, 0, 1, turned.x, turned.y, turned.z, turned.w}});
  return clip;
}

/// A soldier whose one triangle hangs on its hips, so a baked frame tells by its first vertex's x how far the hips
/// had slid. "stand" and "run" loop over a second (to 1 and to 2), "attack" plays 0.3 s once (to 3), "die" 0.3 s
/// ping-pong, and "empty" has no length. A weapon beside the hips follows the hand.
class DynamicBakeMeshTest : public Test {
 protected:
  ~DynamicBakeMeshTest() override {
    Scenes::DestroyAll();
    ThreadMonoBehavior::DestroyThread();
    DynamicBakeMesh::ClearBakeMeshCache();
  }

  struct Soldier {
    Handle<SceneObject> root;
    Handle<Transform> weapon, hand;
    Handle<DynamicBakeMesh> player;
  };

  Soldier Make(const std::function<void(DynamicBakeMesh&, Soldier&)>& configure = {}) {
    Soldier soldier;
    soldier.root = SceneObject::Create("Soldier");
    soldier.root->SetLayer(5);
    soldier.root->SetActive(false);
    Transform& root = soldier.root->transform();
    Transform& hips = SceneObject::Create("Hips", root)->transform();
    soldier.hand = SceneObject::Create("Hand", hips)->transform();
    soldier.hand->SetLocalPosition({0, 1, 0});
    soldier.weapon = SceneObject::Create("Weapon", root)->transform();
    const Handle<SceneObject> body = SceneObject::Create("Body", root);
    body->transform().SetLocalPosition({0, 0, 2});

    auto mesh = New<Mesh>();
    mesh->SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    mesh->SetTriangles({0, 1, 2});
    BoneWeight weight;
    weight.boneIndex[0] = 0;
    weight.weight[0] = 1;
    mesh->SetBoneWeights({weight, weight, weight});
    // The body stands 2 forward of the hips in the pose it was made in.
    mesh->SetBindposes({Matrix4::Compose({0, 0, 2}, {}, {1, 1, 1})});
    const auto skin = body->AddComponent<SkinnedMeshRenderer>();
    skin->sharedMesh = mesh;
    skin->bones = {Handle<Transform>(&hips)};
    skin->SetSharedMaterial(New<Material>());

    const auto animation = soldier.root->AddComponent<Animation>();
    animation->playAutomatically = false;
    animation->AddClip(Slide("stand", 1, 1, WrapMode::Loop), "stand");
    animation->AddClip(Slide("run", 1, 2, WrapMode::Loop), "run");
    animation->AddClip(Slide("attack", 0.3F, 3, WrapMode::Once), "attack");
    animation->AddClip(Slide("die", 0.3F, 4, WrapMode::PingPong), "die");
    auto empty = New<AnimationClip>();
    empty->name = "empty";
    animation->AddClip(empty, "empty");

    soldier.player = soldier.root->AddComponent<DynamicBakeMesh>();
    soldier.player->curAnimationName = "soldier";
    soldier.player->_bindBoneNode->Add(soldier.weapon, soldier.hand);
    if (configure) configure(*soldier.player, soldier);
    soldier.root->SetActive(true);
    return soldier;
  }

  /// How far the hips had slid in the frame shown.
  static float SlideOf(const DynamicBakeMesh& player) {
    const Ref<Mesh> mesh = player.curMesh();
    return mesh && !mesh->vertices().empty() ? mesh->vertices()[0].x : -1;
  }

  /// Frames with the shared worker's per-frame step, as the boot component runs it.
  static void PlayFrames(int count) {
    for (int i = 0; i < count; ++i) {
      RunFrames();
      ThreadMonoBehavior::StaticUpdate();
    }
  }

  LogCapture log;
};

TEST_F(DynamicBakeMeshTest, BakesEveryClipIntoAFlipBookAndShowsItInPlaceOfTheSkin) {
  const Handle<SceneObject> stray = SceneObject::Create("Stray");
  const Handle<SceneObject> helper = SceneObject::Create("Helper");
  // What hears the log may look at the caches: the bake tells of a stray node outside their lock.
  int strayWarnings = 0;
  const Log::Subscription listening = Log::Listen([&](Log::Level, std::string_view message, std::string_view) {
    if (message != "绑定的骨骼节点并不属于动画对象") return;
    ++strayWarnings;
    DynamicBakeMesh::CachedFrames("soldier@stand");
  });
  const Soldier soldier = Make([&](DynamicBakeMesh& player, Soldier&) {
    player.destoryList = {helper};
    player._bindBoneNode->Add(stray->transform(), soldier.hand);
  });
  DynamicBakeMesh& player = *soldier.player;

  // 1.0 / 0.033 = 30.3: frames 0 to 30. A clip of 0.3 s takes 10, one of no length none.
  const auto stand = DynamicBakeMesh::CachedFrames("soldier@stand");
  ASSERT_TRUE(stand);
  ASSERT_EQ(stand->size(), 31);
  for (size_t i = 0; i < stand->size(); ++i) {
    EXPECT_EQ((*stand)[i]->name, "BakedFrame" + std::to_string(i));
    EXPECT_NEAR((*stand)[i]->vertices()[0].x, static_cast<float>(i) * kFrame, 1e-4F) << i;
  }
  EXPECT_EQ(DynamicBakeMesh::CachedFrames("soldier@attack")->size(), 10);
  EXPECT_NEAR(DynamicBakeMesh::CachedFrames("soldier@run")->at(15)->vertices()[0].x, 2 * 15 * kFrame, 1e-4F);
  const auto empty = DynamicBakeMesh::CachedFrames("soldier@empty");
  EXPECT_TRUE(!empty || empty->empty());
  // The skin's own space: the body's offset is in the bind pose, not in the baked vertices.
  EXPECT_NEAR((*stand)[0]->vertices()[1].y, 1, 1e-5F);
  EXPECT_NEAR((*stand)[0]->vertices()[1].z, 0, 1e-5F);

  // Frame 0 of the start motion shows at once, on a plain renderer in the skin's place.
  EXPECT_EQ(player.curMotionName(), "stand");
  EXPECT_EQ(player.curFrameIndex(), 0);
  ASSERT_TRUE(player.meshRenderer());
  SceneObject& shown = player.meshRenderer()->sceneObject();
  EXPECT_EQ(shown.name, "Body");
  EXPECT_EQ(shown.layer(), 5);
  EXPECT_EQ(shown.transform().localPosition(), (Vector3{0, 0, 2}));
  EXPECT_EQ(shown.GetComponent<MeshHolder>()->sharedMesh.get(), (*stand)[0].get());
  ASSERT_TRUE(player.myMaterial());
  EXPECT_EQ(player.meshRenderer()->sharedMaterial().get(), player.myMaterial().get());

  // The skin, the player of clips and the helpers are gone by the end of the frame; a node outside the model is
  // warned of and follows nothing.
  RunFrames();
  EXPECT_FALSE(soldier.root->GetComponent<Animation>());
  EXPECT_FALSE(soldier.root->GetComponentInChildren<SkinnedMeshRenderer>(Inactive::Include));
  EXPECT_FALSE(helper);
  EXPECT_TRUE(player.destoryList.empty());
  EXPECT_GE(log.Count("绑定的骨骼节点并不属于动画对象"), 1);
  EXPECT_EQ(strayWarnings, log.Count("绑定的骨骼节点并不属于动画对象"));
  EXPECT_FALSE(player.boneDataOf(stray->transform()));

  // The weapon takes the hand's pose of each frame, in the model's space.
  player.ThreadUpdate(10.5F * kFrame, 0);
  ASSERT_EQ(player.curFrameIndex(), 10);
  const std::optional<BoneData> pose = player.boneDataOf(soldier.weapon);
  ASSERT_TRUE(pose);
  EXPECT_NEAR(Distance(pose->curPos, {10 * kFrame, 1, 0}), 0, 1e-4F);
  EXPECT_NEAR(pose->curDir.eulerAngles().y, 90 * 10 * kFrame, 0.05F);
  PlayFrames(1);
  EXPECT_NEAR(Distance(soldier.weapon->localPosition(), pose->curPos), 0, 1e-5F);
}

TEST_F(DynamicBakeMeshTest, ASecondModelOfTheKindBakesNothingAndSharesTheMeshes) {
  const Soldier first = Make([](DynamicBakeMesh& player, Soldier& soldier) {
    const Handle<SceneObject> flag = SceneObject::Create("Flag", soldier.root->transform());
    player._bindBoneNode->Add(flag->transform(), soldier.hand);
  });
  const auto stand = DynamicBakeMesh::CachedFrames("soldier@stand");
  // The second has no "run" of its own, and a "Flag" outside itself.
  const Handle<SceneObject> strayFlag = SceneObject::Create("Flag");
  const Soldier second = Make([&](DynamicBakeMesh& player, Soldier& soldier) {
    soldier.root->GetComponent<Animation>()->RemoveClip("run");
    player._bindBoneNode->Add(strayFlag->transform(), soldier.hand);
  });
  EXPECT_EQ(DynamicBakeMesh::CachedFrames("soldier@stand"), stand);
  EXPECT_EQ(second.player->curMesh().get(), first.player->curMesh().get());
  EXPECT_TRUE(second.player->boneDataOf(second.weapon));
  EXPECT_FALSE(second.player->boneDataOf(strayFlag->transform()));
  // Another model's clip plays, as the default mode plays: once.
  second.player->ChangeMotion("run", true);
  second.player->ThreadUpdate(2.5F * 31 * kFrame, 0);
  EXPECT_EQ(second.player->curFrameIndex(), 30);
  EXPECT_NEAR(SlideOf(*second.player), 2 * 30 * kFrame, 1e-4F);

  // Another kind bakes its own.
  Make([](DynamicBakeMesh& player, Soldier&) { player.curAnimationName = "archer"; });
  EXPECT_NE(DynamicBakeMesh::CachedFrames("archer@stand"), stand);

  // Clearing empties the meshes that are shown, but no list that a model holds.
  DynamicBakeMesh::ClearBakeMeshCache();
  EXPECT_FALSE(DynamicBakeMesh::CachedFrames("soldier@stand"));
  EXPECT_EQ(stand->size(), 31);
  EXPECT_TRUE(first.player->curMesh()->vertices().empty());
  first.player->ThreadUpdate(0.5F, 0);
  EXPECT_EQ(first.player->curFrameIndex(), 15);
}

TEST_F(DynamicBakeMeshTest, TimeWrapsLoopsHoldsTheEndAndNeverRunsAway) {
  const Soldier soldier = Make();
  DynamicBakeMesh& player = *soldier.player;
  const float max = 31 * kFrame;

  // A loop at 2.5 times its length shows the frame halfway through.
  player.ThreadUpdate(2.5F * max, 0);
  EXPECT_EQ(player.curFrameIndex(), 15);
  EXPECT_NEAR(SlideOf(player), 15 * kFrame, 1e-4F);
  // A time without end, or too long for a float to step through, ends in the clip.
  player.ThreadUpdate(std::numeric_limits<float>::infinity(), 0);
  EXPECT_GE(player.curFrameIndex(), 0);
  EXPECT_LE(player.curFrameIndex(), 30);
  player.ThreadUpdate(3e38F, 0);
  EXPECT_LE(player.curFrameIndex(), 30);
  // Backwards without end, it starts the pass again rather than keep a time that is no number.
  player.SetMovieSpeedPercent(-std::numeric_limits<float>::infinity());
  player.ThreadUpdate(1, 0);
  EXPECT_EQ(player.curFrameIndex(), 0);
  player.SetMovieSpeedPercent(1);
  player.ThreadUpdate(5.5F * kFrame, 0);
  EXPECT_EQ(player.curFrameIndex(), 5);

  // Switching without reset keeps the time: at 0.5 s "attack" (0.33 s) shows its last frame at once, and stays.
  player.ChangeMotion("run", true);
  player.ThreadUpdate(0.5F, 0);
  EXPECT_NEAR(SlideOf(player), 2 * 15 * kFrame, 1e-4F);
  player.ChangeMotion("attack", false);
  player.ThreadUpdate(0, 0);
  EXPECT_EQ(player.curFrameIndex(), 9);
  EXPECT_NEAR(SlideOf(player), 3 * 9 * kFrame / 0.3F, 1e-3F);
  player.ThreadUpdate(100, 0);
  EXPECT_EQ(player.curFrameIndex(), 9);

  // Ping-pong plays once, with a warning.
  player.ChangeMotion("die", true);
  player.ThreadUpdate(1, 0);
  EXPECT_EQ(player.curFrameIndex(), 9);
  EXPECT_NEAR(SlideOf(player), 4 * 9 * kFrame / 0.3F, 1e-3F);
  EXPECT_EQ(log.Count("DynamicBakeMesh 还没有处理动画的PingPong模式，默认当作了WrapMode.Once处理，请添加功能处理！"),
            1);

  // A new motion at the index shown still gets its own mesh.
  player.ChangeMotion("attack", true);
  player.ThreadUpdate(9.5F * kFrame, 0);
  EXPECT_EQ(player.curFrameIndex(), 9);
  EXPECT_NEAR(SlideOf(player), 3 * 9 * kFrame / 0.3F, 1e-3F);

  // A motion without frames keeps the last mesh; an unknown one too.
  for (const char* motion : {"empty", "fly"}) {
    player.ChangeMotion(motion, true);
    player.ThreadUpdate(1, 1);
    EXPECT_EQ(player.curMotionName(), motion);
    EXPECT_NEAR(SlideOf(player), 3 * 9 * kFrame / 0.3F, 1e-3F);
  }

  // Unscaled time, and the speeds: the motion's own takes effect when the motion plays.
  player.ChangeMotion("stand", true);
  player.SetIsIgnoreTimeScale(true);
  player.ThreadUpdate(0, 5.5F * kFrame);
  EXPECT_EQ(player.curFrameIndex(), 5);
  player.SetMotionSpeed("run", 2);
  player.ThreadUpdate(0, 5 * kFrame);
  EXPECT_EQ(player.curFrameIndex(), 10);
  player.ChangeMotion("run", true);
  player.SetMovieSpeedPercent(0.5F);
  player.ThreadUpdate(0, 8.5F * kFrame);
  EXPECT_EQ(player.curFrameIndex(), 8);
}

TEST_F(DynamicBakeMeshTest, BadSettingsAreRefused) {
  // Without a skin to bake it shows nothing, and says so.
  const auto bare = SceneObject::Create("Bare")->AddComponent<DynamicBakeMesh>();
  EXPECT_EQ(log.Count("DynamicBakeMesh on \"Bare\" needs an Animation"), 1) << log.text();
  EXPECT_FALSE(bare->meshRenderer());
  PlayFrames(2);

  const Soldier soldier = Make([](DynamicBakeMesh& player, Soldier&) { player.SetBakeOneFrameTime(0.1F); });
  EXPECT_EQ(DynamicBakeMesh::CachedFrames("soldier@stand")->size(), 10);
  for (float bad : {0.0F, -0.1F, std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()}) {
    EXPECT_THROW(soldier.player->SetBakeOneFrameTime(bad), Error) << bad;
  }
  EXPECT_EQ(soldier.player->bakeOneFrameTime(), 0.1F);
}

TEST_F(DynamicBakeMeshTest, FrameEventsAreHandedOverOneAFrameOncePerPass) {
  std::vector<std::string> heard;
  std::vector<int64_t> heardAt;
  const Soldier soldier = Make([&](DynamicBakeMesh& player, Soldier&) {
    auto events = New<DictionaryKIntVString>();
    events->Add(1, "one");
    events->Add(3, "three");
    events->Add(2, "two");
    player._animationEvent->Add("soldier@stand", events);
    // The first frame passes frames 1 to 3 at once.
    player.SetMovieSpeedPercent(3.5F);
    player.AddAnimEventHandler([&](Handle<DynamicBakeMesh> source, std::string message) {
      EXPECT_EQ(source.get(), soldier.player.get());
      heard.push_back(std::move(message));
      heardAt.push_back(Clock::frameCount());
    });
  });
  PlayFrames(5);
  // In the order the clip stores them, on three frames in a row.
  ASSERT_THAT(heard, ElementsAre("one", "three", "two"));
  EXPECT_EQ(heardAt[1], heardAt[0] + 1);
  EXPECT_EQ(heardAt[2], heardAt[1] + 1);

  // Once a pass: the loop of 1.023 s takes about 9.4 frames of 1/32 s at 3.5 times the speed.
  PlayFrames(40);
  EXPECT_EQ(std::count(heard.begin(), heard.end(), "one"), 5);

  // A once-only motion fires its events once, however long it stays on its end.
  heard.clear();
  auto attack = New<DictionaryKIntVString>();
  attack->Add(9, "hit");
  soldier.player->_animationEvent->Add("soldier@attack", attack);
  soldier.player->ChangeMotion("attack", true);
  PlayFrames(20);
  EXPECT_THAT(heard, ElementsAre("hit"));

  // A listener that fails is logged, and the model plays on and tells the others.
  heard.clear();
  soldier.player->AddAnimEventHandler(
      [](Handle<DynamicBakeMesh>, const std::string& message) { throw Error("cannot take " + message); });
  soldier.player->ChangeMotion("attack", true);
  PlayFrames(20);
  EXPECT_THAT(heard, ElementsAre("hit"));
  EXPECT_EQ(log.Count("cannot take hit"), 1);
}

TEST_F(DynamicBakeMeshTest, TheMainThreadChangesMotionsWhileTheWorkerStepsThem) {
  // Each frame's step runs on the worker while the main thread changes the motion, its speed and its events; every
  // step reaches the end of the ping-pong motion, which warns.
  const Soldier soldier = Make([](DynamicBakeMesh& player, Soldier&) { player.SetMovieSpeedPercent(20); });
  DynamicBakeMesh& player = *soldier.player;
  auto events = New<DictionaryKIntVString>();
  events->Add(2, "step");
  player._animationEvent->Add("soldier@die", events);
  std::atomic<int> heard = 0;
  player.AddAnimEventHandler([&](Handle<DynamicBakeMesh>, const std::string&) { ++heard; });
  for (int i = 0; i < 60; ++i) {
    PlayFrames(1);
    player.ChangeMotion(i % 3 == 0 ? "run" : "die", i % 2 == 0);
    player.SetMotionSpeed("run", static_cast<float>(1 + i % 3));
    EXPECT_TRUE(player.curMesh());
  }
  ThreadMonoBehavior::DestroyThread();
  EXPECT_TRUE(player.curMesh());
  EXPECT_GT(heard, 0);
  EXPECT_GT(log.Count("DynamicBakeMesh 还没有处理动画的PingPong模式"), 0);
}

TEST_F(DynamicBakeMeshTest, AStepThatTheStoppedWorkerDroppedIsNotWaitedFor) {
  const Soldier soldier = Make();
  DynamicBakeMesh& player = *soldier.player;
  // The worker is busy while the model's step is queued behind, and stops before it gets to it.
  const auto busy = SceneObject::Create("Busy")->AddComponent<ThreadMonoBehavior>();
  busy->SetUpdateFun([](float, float) { std::this_thread::sleep_for(std::chrono::milliseconds(50)); });
  busy->CustomUpdate();
  player.CustomUpdate();
  ThreadMonoBehavior::DestroyThread();
  busy->ClearUpdateFun();

  // The worker starts again with the next step, and once that has run nothing is left to wait for.
  PlayFrames(2);
  for (int i = 0; i < 500 && player.isStepPending(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_FALSE(player.isStepPending());
}

TEST_F(DynamicBakeMeshTest, ScriptsDriveIt) {
  const Soldier soldier = Make();
  Script script;
  script.Set("player", soldier.player);
  script.Run(R"(
    expect(player.curMotionName, "stand")
    expect(player.meshRenderer ~= nil, true)
    player:SetMotionSpeed("run", 2)
    player:ChangeMotion("run", true)
    expect(player.curMotionName, "run")
    player.movieSpeedPercent = 0.5
    expect(player.movieSpeedPercent, 0.5)
    fails("bakeOneFrameTime", function() player.bakeOneFrameTime = 0 end)
    DynamicBakeMesh.ClearBakeMeshCache()
  )");
  EXPECT_FALSE(DynamicBakeMesh::CachedFrames("soldier@run"));
}

}  // namespace
}  // namespace motte::test
