#include <cmath>

#include "host/core/Random.h"
#include "host/scene/Clock.h"
#include "support/Script.h"
#include "support/Testing.h"
#include "worldmap/city/actors/CityNpcMoveTaskList.h"
#include "worldmap/city/actors/Triggers.h"

namespace motte::test {
namespace {

Ref<MoveTaskItem> Leg(Vector3 from, Vector3 to, float speed, float yaw = 0) {
  const auto leg = New<MoveTaskItem>();
  leg->fromPos = from;
  leg->toPos = to;
  leg->speed = speed;
  leg->rotation = Quaternion::Euler({0, yaw, 0});
  return leg;
}

/// A walker with two idle actions, on a route of 4 units along x at 2 a second, then 3 along z at 1 a second. Its
/// animator is on a child, which is the part that turns.
class CityNpcMoveTaskListTest : public Test {
 protected:
  CityNpcMoveTaskListTest() {
    Random::InitState(11);
    object->SetActive(false);
    object->transform().SetPosition({9, 9, 9});
    const Handle<SceneObject> body = SceneObject::Create("Body", object->transform());
    animator = TriggeredAnimator(*body, {"playWalk", "idleA", "idleB"});
    walker = object->AddComponent<CityNpcMoveTaskList>();
    walker->m_Animator = animator;
    walker->m_ActionList = "idleA;idleB;";
    walker->m_MyItemList = {Leg({0, 0, 0}, {4, 0, 0}, 2, 90), Leg({4, 0, 0}, {4, 0, 3}, 1)};
    object->SetActive(true);
  }

  Vector3 at() const { return object->transform().position(); }
  std::string state() const { return animator->currentStateName(); }
  /// Frames until the walk plays again.
  int PauseFrames() const {
    int frames = 0;
    while (state() != "playWalk" && frames < 1000) {
      RunFrames(1);
      ++frames;
    }
    return frames;
  }

  Handle<SceneObject> object = SceneObject::Create("Walker");
  Handle<Animator> animator;
  Handle<CityNpcMoveTaskList> walker;
};

TEST_F(CityNpcMoveTaskListTest, AWalkerWalksItsRoutePausingOnIdleActions) {
  EXPECT_EQ(walker->actKeyList, (std::vector<std::string>{"idleA", "idleB"}));
  RunFrames(5);
  EXPECT_EQ(at(), (Vector3{9, 9, 9})) << "it waits to be played";

  // A clip event or a scene binding starts it by name, on unscaled time.
  Clock::SetTimeScale(0.5F);
  EXPECT_TRUE(object->SendMessage("Play"));
  RunFrames(1);
  EXPECT_EQ(at(), (Vector3{1.0F / 16, 0, 0}));
  EXPECT_EQ(state(), "playWalk");
  EXPECT_THAT(animator->transform().forward(), IsNear(Vector3{1, 0, 0}));
  RunFrames(63);
  EXPECT_EQ(at(), (Vector3{4, 0, 0})) << "4 units at 2 a second take 2 s";
  RunFrames(32);
  EXPECT_EQ(at(), (Vector3{4, 0, 31.0F / 32}));
  EXPECT_THAT(animator->transform().forward(), IsNear(Vector3{0, 0, 1}));
  EXPECT_EQ(state(), "playWalk");

  // Past 3 s of walking it stands on an idle action for 5 to 8 s.
  RunFrames(1);
  EXPECT_EQ(at(), (Vector3{4, 0, 1}));
  const std::string idle = state();
  EXPECT_THAT(idle, AnyOf("idleA", "idleB"));
  const int paused = PauseFrames();
  EXPECT_GE(paused, 5 * 32);
  EXPECT_LE(paused, 8 * 32 + 1);
  EXPECT_EQ(at(), (Vector3{4, 0, 1}));

  // It walks on from where it stood, and after the last leg starts the first again.
  RunFrames(1);
  EXPECT_EQ(at(), (Vector3{4, 0, 1 + 1.0F / 32}));
  RunFrames(64);
  EXPECT_EQ(at(), (Vector3{4, 0, 3}));
  RunFrames(1);
  EXPECT_EQ(at(), (Vector3{1.0F / 16, 0, 0}));
  Clock::SetTimeScale(1);

  // Pauses draw their action and their length anew.
  std::set<std::string> idles{idle};
  std::set<int> lengths{paused};
  for (int pause = 0; pause < 6; ++pause) {
    while (state() == "playWalk") RunFrames(1);
    idles.insert(state());
    lengths.insert(PauseFrames());
  }
  EXPECT_EQ(idles, (std::set<std::string>{"idleA", "idleB"}));
  EXPECT_GT(lengths.size(), 3U);
  EXPECT_GE(*lengths.begin(), 5 * 32);
  EXPECT_LE(*lengths.rbegin(), 8 * 32 + 1);
}

TEST_F(CityNpcMoveTaskListTest, StopSendsItBackToTheStart) {
  walker->Play();
  RunFrames(80);
  ASSERT_GT(at().z, 0);
  object->SendMessage("Stop");
  RunFrames(10);
  EXPECT_EQ(at().z, 15.0F / 32) << "stopped, it stays where it was";
  object->SendMessage("Play");
  RunFrames(1);
  EXPECT_EQ(at(), (Vector3{1.0F / 16, 0, 0}));

  // Paused by hand, it stands for 5 to 8 s too.
  EXPECT_TRUE(object->SendMessage("Pause"));
  RunFrames(1);
  EXPECT_THAT(state(), AnyOf("idleA", "idleB"));
  EXPECT_EQ(at(), (Vector3{1.0F / 16, 0, 0}));
}

TEST_F(CityNpcMoveTaskListTest, LegsOfNoLengthAndWalkersWithoutIdleActions) {
  // Standing at speed 0 on a leg of no length keeps it on the point; at a speed it passes such a leg at once.
  walker->m_MyItemList = {Leg({1, 1, 1}, {1, 1, 1}, 0), Leg({2, 0, 0}, {3, 0, 0}, 1)};
  walker->Play();
  RunFrames(10);
  EXPECT_EQ(at(), (Vector3{1, 1, 1}));
  walker->m_MyItemList = {Leg({5, 0, 0}, {5, 0, 0}, 4), Leg({2, 0, 0}, {3, 0, 0}, 1)};
  RunFrames(1);
  EXPECT_EQ(at(), (Vector3{5, 0, 0}));
  RunFrames(1);
  EXPECT_EQ(at(), (Vector3{2 + 1.0F / 32, 0, 0}));

  // Without idle actions it walks on past 3 s. A walker without legs stays.
  walker->actKeyList.clear();
  walker->m_MyItemList = {Leg({0, 0, 0}, {100, 0, 0}, 1)};
  RunSeconds(5);
  EXPECT_EQ(state(), "playWalk");
  EXPECT_NEAR(at().x, 5 + 1.0F / 32, 1e-4F);
  walker->m_MyItemList.clear();
  const Vector3 stood = at();
  RunFrames(3);
  EXPECT_EQ(at(), stood);
}

TEST(CityNpcMoveTaskListScriptTest, ScriptsBuildAWalker) {
  Script script;
  script.Run(R"(
    local object = Host.SceneObject("Walker")
    object:SetActive(false)
    walker = object:AddComponent(CityNpcMoveTaskList)
    local leg = MoveTaskItem()
    leg.fromPos = Host.Vector3(0, 0, 0) leg.toPos = Host.Vector3(0, 0, 2) leg.speed = 4
    walker.m_MyItemList = {leg}
    walker.m_ActionList = "idle1"
    object:SetActive(true)
    expect(walker.actKeyList[1], "idle1")
    walker:Play()
    frames(8)
    expect(object.transform.position, Host.Vector3(0, 0, 1))
    walker:Stop()
  )");
}

}  // namespace
}  // namespace motte::test
