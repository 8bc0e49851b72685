/*
 * Checks how an actor walks to a point, asks its animators for motions and reports both through
 * callbacks. MotionController builds a state machine in which the integer "curMotion" requests a
 * state, and the fixture joins it to an actor and records the callbacks as text. The tests then
 * advance the game by counted frames and compare positions, requests and records exactly. The time
 * scale is shared by the whole game, so the fixture saves and restores it. The last two tests
 * build their own objects, to cover copying and the use from scripts.
 */
#include "host/anim/Animator.h"
#include "host/scene/Clock.h"
#include "host/scene/SceneObject.h"
#include "lib/util/TimeUtil.h"
#include "siege/actors/SiegeSimpleAnimatorControl.h"
#include "support/Script.h"
#include "support/Testing.h"

namespace motte::test {
namespace {

/// Sets the game's time scale, and the copy of it that the boot component would take at the start of each frame.
void SetTimeScale(float scale) {
  // Both values must change together, since no boot component runs here to copy one to the other.
  // The frame run afterwards counts: an actor that is already moving gets a step from this call.
  Clock::SetTimeScale(scale);
  TimeUtil::timeScale = scale;
  RunFrames();
}

/// A state machine with a state for each motion, each playing a clip of its name, entered when "curMotion" names it.
Ref<AnimatorController> MotionController() {
  const auto controller = New<AnimatorController>();
  // The order matters, because states and conditions refer to parameters by index: 0 is
  // "curMotion" and 1 is "runMotionSpeed". The default of -1 equals no motion's value, so it
  // requests nothing.
  controller->parameters = {{"curMotion", AnimatorParameterType::Int, -1},
                            {"runMotionSpeed", AnimatorParameterType::Float, 1}};
  // States are added in the order of the motions' values, so a state's index is its motion's value
  // and a transition can use that value as its target.
  for (int value = 0; value < kSiegeMotionCount; ++value) {
    const auto clip = New<AnimationClip>();
    clip->name = MotionName(static_cast<SiegeMotionType>(value));
    clip->SetLength(1);
    clip->wrapMode = WrapMode::Loop;
    // The run state takes its speed from parameter 1; the other states get -1, which is no
    // parameter's index.
    const bool isRun = static_cast<SiegeMotionType>(value) == SiegeMotionType::run;
    controller->states.push_back({.name = clip->name, .clip = clip, .speedParameter = isRun ? 1 : -1});
    // With run as 2, for example, this leads to state 2 when "curMotion" equals 2. The duration of
    // 0 makes the change immediate, with no blend for the tests to wait out.
    AnimatorController::Transition toIt{.to = value, .duration = 0};
    toIt.conditions.push_back(
        {.parameter = 0, .mode = AnimatorController::Condition::Mode::Equals, .threshold = static_cast<float>(value)});
    controller->transitions.push_back(toIt);
  }
  return controller;
}

/// An actor at the origin with one animator, which waits in "stand".
class SiegeSimpleAnimatorControlTest : public Test {
 private:
  // Member initialisers run before the constructor's body, so both scales are read before a test
  // can change them.
  const float _clockScale = Clock::timeScale();
  const float _utilScale = TimeUtil::timeScale.load();

 protected:
  SiegeSimpleAnimatorControlTest() {
    animator = object->AddComponent<Animator>();
    animator->SetController(MotionController());
    actor = object->AddComponent<SiegeSimpleAnimatorControl>();
    actor->_anims = {animator};
    actor->parmSelf = "hero";
    // The record holds both arguments: the value from parmSelf as text, and whether the actor
    // passed is this one. A correct arrival therefore reads "hero itself".
    actor->onMoveEnd = [this](const Value& self, Handle<SiegeSimpleAnimatorControl> who) {
      arrivals.push_back(self.ToString() + (who == actor ? " itself" : " another"));
    };
    for (const SiegeMotionType motion : {SiegeMotionType::stand, SiegeMotionType::run}) {
      actor->SetMotionInCallBack(motion, [this, motion](Handle<SceneObject> who) {
        motions.push_back(fmt::format("in {}{}", MotionName(motion), who == object ? "" : " of another"));
      });
      actor->SetMotionOutCallBack(motion, [this, motion](Handle<SceneObject>) {
        motions.push_back(fmt::format("out {}", MotionName(motion)));
      });
    }
    // The callbacks are already set when this first frame runs, yet it records no motion: the
    // first test finds its list beginning with "out stand".
    RunFrames();
  }
  // The time scale is the whole game's: leave it as it was found.
  ~SiegeSimpleAnimatorControlTest() override {
    Clock::SetTimeScale(_clockScale);
    TimeUtil::timeScale = _utilScale;
  }

  Vector3 at() const { return object->transform().position(); }

  Handle<SceneObject> object = SceneObject::Create("Hero");
  Handle<Animator> animator;
  Handle<SiegeSimpleAnimatorControl> actor;
  std::vector<std::string> arrivals, motions;
};

// A step is 0.8, so after 1 + 1 + 10 frames the actor is at 12 * 0.8 = 9.6. The 0.4 that remains
// is below the arrival distance, and the next frame puts it exactly on 10, which is why that
// position is compared without tolerance. The target's height of 5 is ignored throughout.
TEST_F(SiegeSimpleAnimatorControlTest, ItRunsToThePointAndStandsThere) {
  EXPECT_EQ(actor->curMotionName(), "stand");
  ASSERT_TRUE(actor->MoveTo({10, 5, 0}));
  RunFrames();
  // 0.8 units a frame, turning towards +x, with the run asked for at rate 2.
  EXPECT_THAT(at(), IsNear(Vector3{0.8F, 0, 0}));
  EXPECT_EQ(animator->GetInteger("curMotion"), 2);
  EXPECT_EQ(animator->GetFloat("runMotionSpeed"), 2);
  EXPECT_GT(object->transform().forward().x, 0);
  EXPECT_EQ(motions, (std::vector<std::string>{"out stand", "in run"}));
  RunFrames();
  EXPECT_EQ(actor->curMotionName(), "run");
  EXPECT_EQ(animator->GetInteger("curMotion"), -1) << "the request is used up once the run plays";

  RunFrames(10);
  EXPECT_THAT(at(), IsNear(Vector3{9.6F, 0, 0}));
  EXPECT_TRUE(arrivals.empty());
  // Within 0.6 of the target it stands on it.
  RunFrames();
  EXPECT_EQ(at(), (Vector3{10, 0, 0}));
  EXPECT_EQ(arrivals, std::vector<std::string>{"hero itself"});
  RunFrames(3);
  EXPECT_EQ(actor->curMotionName(), "stand");
  EXPECT_EQ(arrivals.size(), 1U);
  EXPECT_EQ(motions, (std::vector<std::string>{"out stand", "in run", "out run", "in stand"}));
}

TEST_F(SiegeSimpleAnimatorControlTest, AStepLongerThanTheArrivalDistanceStillArrives) {
  // The scale is set before MoveTo because the call runs a frame, which would otherwise add a
  // step. At scale 2 a step is 1.6, and six of them make 9.6.
  SetTimeScale(2);
  actor->MoveTo({0, 0, 10.4F});
  RunFrames(6);
  EXPECT_THAT(at(), IsNear(Vector3{0, 0, 9.6F}));
  // 0.8 left is more than the arrival distance, and less than a step of 1.6.
  RunFrames();
  EXPECT_EQ(at(), (Vector3{0, 0, 10.4F}));
  EXPECT_EQ(arrivals.size(), 1U);
}

TEST_F(SiegeSimpleAnimatorControlTest, TheTimeScaleSetsTheStepUnlessItIsIgnored) {
  SetTimeScale(0.5F);
  // The target is far enough away that no arrival disturbs the steps: half of 0.8 gives 0.4, and a
  // full step with the scale ignored brings it to 1.2.
  actor->MoveTo({100, 0, 0});
  RunFrames();
  EXPECT_THAT(at(), IsNear(Vector3{0.4F, 0, 0}));
  actor->SetIsIgnoreTimeScale(true);
  EXPECT_EQ(animator->updateMode, AnimatorUpdateMode::UnscaledTime);
  RunFrames();
  EXPECT_THAT(at(), IsNear(Vector3{1.2F, 0, 0}));
  actor->SetIsIgnoreTimeScale(false);
  EXPECT_EQ(animator->updateMode, AnimatorUpdateMode::Normal);

  // Paused, it stays where it is.
  SetTimeScale(0);
  RunFrames();
  // The position is noted after two frames at scale 0, one inside SetTimeScale and one here, so
  // the comparison covers paused frames alone.
  const Vector3 paused = at();
  RunFrames(3);
  EXPECT_EQ(at(), paused);
}

TEST_F(SiegeSimpleAnimatorControlTest, TargetsThatChangeNothing) {
  // The origin at the actor's height is the mark for no target.
  EXPECT_FALSE(actor->MoveTo({0, 0, 0}));
  // The different height keeps this target from being the mark, so it is accepted; but there is no
  // ground to cover, so neither a run nor an arrival follows.
  EXPECT_TRUE(actor->MoveTo({0, 7, 0}));
  RunFrames(3);
  EXPECT_EQ(at(), Vector3{});
  EXPECT_TRUE(arrivals.empty());
  EXPECT_EQ(actor->curMotionName(), "stand");

  EXPECT_TRUE(actor->MoveTo({5, 0, 5}));
  EXPECT_FALSE(actor->MoveTo({5, 0, 5})) << "the point it is already going to";
  RunFrames(2);
  // Stopping halfway requests stand, which is 0, and does not count as an arrival.
  actor->StopMove();
  const Vector3 stopped = at();
  EXPECT_EQ(animator->GetInteger("curMotion"), 0);
  RunFrames(3);
  EXPECT_EQ(at(), stopped);
  EXPECT_EQ(actor->curMotionName(), "stand");
  EXPECT_TRUE(arrivals.empty());
  // Cleared so that the checks below see just what the repeated requests cause. Asking for the
  // motion already playing leaves "curMotion" at -1, unless the second argument is true.
  motions.clear();
  actor->StopMove();
  actor->PlayerMotion(SiegeMotionType::stand);
  EXPECT_TRUE(motions.empty());
  EXPECT_EQ(animator->GetInteger("curMotion"), -1);
  actor->PlayerMotion(SiegeMotionType::stand, true);
  EXPECT_EQ(animator->GetInteger("curMotion"), 0) << "asked again, without callbacks";
  EXPECT_TRUE(motions.empty());
}

TEST_F(SiegeSimpleAnimatorControlTest, ShutdownStopsTheActorAndItsAnimatorsAndDestructionEndsItsCallbacks) {
  actor->MoveTo({10, 0, 0});
  actor->Shutdown();
  EXPECT_FALSE(animator->enabled());
  RunFrames(3);
  EXPECT_EQ(at(), Vector3{});
  // No new MoveTo is given: the target outlives the shutdown, and the actor goes on towards it.
  actor->StartUp();
  EXPECT_TRUE(actor->enabled() && animator->enabled());
  RunFrames();
  EXPECT_GT(at().x, 0);

  // What its callbacks hold goes with it.
  const auto held = std::make_shared<int>();
  // Each lambda keeps its own copy of the pointer, so a count of 1 after the destruction means
  // that none of the three callbacks is still stored.
  actor->SetMotionInCallBack(SiegeMotionType::win, [held](Handle<SceneObject>) {});
  actor->SetMotionOutCallBack(SiegeMotionType::win, [held](Handle<SceneObject>) {});
  actor->onMoveEnd = [held](const Value&, Handle<SiegeSimpleAnimatorControl>) {};
  actor->DestroyNow();
  EXPECT_EQ(held.use_count(), 1);
}

TEST(SiegeSimpleAnimatorControlTemplateTest, ACopyPlaysOnItsOwnAnimatorsAtItsOwnSpeed) {
  const Handle<SceneObject> prefab = SceneObject::CreateDormant("Hero");
  const Handle<SceneObject> body = SceneObject::Create("Body", prefab->transform());
  const auto animator = body->AddComponent<Animator>();
  animator->SetController(MotionController());
  const auto actor = prefab->AddComponent<SiegeSimpleAnimatorControl>();
  actor->_anims = {animator};
  actor->SetIsIgnoreTimeScale(true);
  actor->maxMoveMovieSpeed = 400;
  // Ignoring the time scale had switched the animator to unscaled time. Setting it back makes flag
  // and mode disagree on purpose, so the test would notice if copying applied the flag to the
  // animator again.
  animator->updateMode = AnimatorUpdateMode::Normal;

  const Handle<SceneObject> copy = SceneObject::Instantiate(*prefab);
  const auto copied = copy->GetComponent<SiegeSimpleAnimatorControl>();
  ASSERT_EQ(copied->_anims.size(), 1U);
  EXPECT_EQ(copied->_anims[0], copy->transform().Find("Body")->GetComponent<Animator>());
  EXPECT_TRUE(copied->isIgnoreTimeScale());
  EXPECT_EQ(copied->maxMoveMovieSpeed, 400);
  EXPECT_EQ(copied->_anims[0]->updateMode, AnimatorUpdateMode::Normal) << "the animator keeps its own mode";
  prefab->DestroyNow();
}

TEST(SiegeSimpleAnimatorControlScriptTest, ScriptsSendTheActorAndHearItArrive) {
  const Handle<SceneObject> object = SceneObject::Create("Messenger");
  const auto animator = object->AddComponent<Animator>();
  animator->SetController(MotionController());
  Script script;
  script.Set("object", object);
  script.Set("animator", animator);
  // With maxMoveMovieSpeed at 400 a step is 0.4. Four steps reach 1.6, within the arrival distance
  // of 2, and the fifth frame arrives, well inside the nine that the script runs. The current
  // motion is also read before the actor has any animators, and must already be "stand".
  script.Run(R"(
    local actor = object:AddComponent(SiegeSimpleAnimatorControl)
    expect(actor.curMotionName, "stand")
    actor._anims = {animator}
    expect(actor.maxMoveMovieSpeed, 800) expect(actor.normalMoveMovieSpeed, 400) expect(actor.moveSpeedDampTime, 999)
    actor.parmSelf = {name = "messenger"}
    actor.onMoveEnd = function(self, who) arrived = {self.name, who == actor} end
    actor:SetMotionInCallBack(SiegeMotionType.run, function(who) ran = who end)
    actor.maxMoveMovieSpeed = 400
    expect(actor:MoveTo(Host.Vector3(2, 0, 0)), true)
    expect(actor:MoveTo(Host.Vector3(2, 0, 0)), false)
    frames(1)
    expect(ran, object)
    frames(8)
    expect(arrived[1], "messenger") expect(arrived[2], true)
    actor:PlayerMotion(SiegeMotionType.win)
    actor.isIgnoreTimeScale = true
    expect(actor.isIgnoreTimeScale, true)
    actor:Shutdown() actor:StartUp() actor:StopMove()
  )");
  // The script set this through the actor's property, and the mode has outlasted the Shutdown,
  // StartUp and StopMove that came after it.
  EXPECT_EQ(animator->updateMode, AnimatorUpdateMode::UnscaledTime);
}

}  // namespace
}  // namespace motte::test
