/*
 * Checks easing curves, single tweens, sequences, paths and their script interface by running
 * frames and comparing the value reached with one worked out by hand. The fixture's tween reads
 * and writes a plain number, and its callbacks add words to a story, so one string shows both
 * which callbacks ran and in what order. Tweens advance with the frames, so a test sets a tween up
 * first and then runs time. Later tests end the owner of a tween, or its script state, in
 * mid-flight.
 */
#include "host/scene/Clock.h"
#include "host/scene/SceneObject.h"
#include "host/tween/AnimationCurve.h"
#include "host/tween/Sequence.h"
#include "host/tween/Tweens.h"
#include "support/Script.h"
#include "support/Testing.h"

namespace motte::test {
namespace {

class TweenTest : public Test {
 protected:
  /// From where `value` stands, at an even speed.
  Ref<Tween> Linear(double end, float duration) {
    // Both functions hold the fixture, so the tween reads the number when it starts and writes it
    // as it runs. The even ease set below keeps the expected values simple fractions of the way.
    Ref<Tween> tween = Tweens::To([this] { return Value(value); }, [this](const Value& now) { value = now.AsDouble(); },
                                  end, duration);
    tween->ease = Ease::Linear;
    return tween;
  }
  double After(double seconds) {
    RunSeconds(seconds);
    return value;
  }
  // The word is copied into the action, which may run long after this returns. It writes to the
  // fixture's story, so it must not outlive the fixture.
  Action Note(std::string word) {
    return [this, word] { story += word + " "; };
  }

  double value = 0;
  std::string story;
  Handle<Transform> transform = SceneObject::Create()->transform();
};

TEST(EaseTest, EachNumberHasItsCurve) {
  // The ease-in at 0.25; its out and in-out forms follow from it.
  const std::pair<int, float> kInAtAQuarter[] = {{2, 0.07612F},    {5, 0.0625F},    {8, 0.015625F},  {11, 0.003906F},
                                                 {14, 0.000977F},  {17, 0.005524F}, {20, 0.031754F}, {23, -0.005524F},
                                                 {26, -0.064137F}, {29, 0.027344F}};
  // The eases come in threes: number is the ease-in, number + 1 the ease-out and number + 2 both.
  // For 5 the ease-in at 0.25 is 0.25 * 0.25 = 0.0625, so 6 at 0.75 must be 1 - 0.0625 = 0.9375.
  for (const auto& [number, expected] : kInAtAQuarter) {
    SCOPED_TRACE(number);
    EXPECT_NEAR(Eased(Ease{number}, 0.25F, number == 23 ? 1 : kDefaultOvershoot), expected, 1e-4F);
    EXPECT_NEAR(Eased(Ease{number + 1}, 0.75F), 1 - Eased(Ease{number}, 0.25F), 1e-5F);
    EXPECT_NEAR(Eased(Ease{number + 2}, 0.5F), 0.5F, 1e-3F);
    EXPECT_NEAR(Eased(Ease{number + 2}, 0.2F), 1 - Eased(Ease{number + 2}, 0.8F), 1e-5F);
  }
  // A number with no curve of its own still eases: 0.75 at half-way is 1 - 0.5 * 0.5.
  EXPECT_EQ(Eased(Ease{99}, 0.5F), 0.75F);
}

TEST(EaseTest, ACurveFollowsItsKeysAndTangents) {
  AnimationCurve curve;
  // The later key is added first, so the curve has to sort its keys. Half-way between them the
  // values give 2 and the end tangent takes away 0.125 * 2 * 4 = 1, which leaves 1. Outside the
  // keys the nearest one holds.
  curve.AddKey(2, 4, 4);
  curve.AddKey(0, 0);
  EXPECT_FLOAT_EQ(curve.Evaluate(1), 1);
  EXPECT_EQ(curve.Evaluate(-1), 0);
  EXPECT_EQ(curve.Evaluate(3), 4);
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndReportsItsLifeInOrder) {
  const auto tween = Linear(10, 1);
  tween->delay = 0.5F;
  tween->onStart = Note("start");
  tween->onPlay = Note("play");
  tween->onPause = Note("pause");
  tween->onStepComplete = Note("step");
  tween->onComplete = Note("complete");
  tween->onKill = Note("kill");
  RunSeconds(0.25);
  // The number changes during the delay. After 1 s in all the tween is half done: from 2 to 10
  // that is 6, while a start read at creation would give 5.
  value = 2;
  EXPECT_EQ(After(0.75), 6);
  tween->Pause();
  EXPECT_EQ(After(1), 6);
  tween->Play();
  EXPECT_EQ(After(1), 10);
  EXPECT_EQ(story, "start play pause play step complete kill ");
  // Only the test still holds the finished tween.
  EXPECT_EQ(tween->ownerCount(), 1);
}

TEST_F(TweenTest, LoopsRestartSwingOrAddUp) {
  const struct {
    LoopType type;
    double inSecondLoop, atEnd;
  } kCases[] = {{LoopType::Restart, 2, 8}, {LoopType::Yoyo, 6, 0}, {LoopType::Incremental, 10, 32}};
  for (const auto& [type, inSecondLoop, atEnd] : kCases) {
    value = 0;
    story = "";
    const auto tween = Linear(8, 1);
    tween->loops = 4;
    tween->loopType = type;
    tween->onStepComplete = Note("step");
    EXPECT_EQ(After(1.25), inSecondLoop);
    tween->Kill(true);
    EXPECT_EQ(value, atEnd);
    EXPECT_EQ(story, "step step step step ");
  }
}

TEST_F(TweenTest, AKeptTweenPlaysBackAndAgain) {
  const auto tween = Linear(8, 1);
  // A finished tween would otherwise be killed and could not be played back or restarted.
  tween->autoKill = false;
  tween->onRewind = Note("rewind");
  tween->onComplete = Note("complete");
  EXPECT_EQ(After(2), 8);
  tween->PlayBackwards();
  EXPECT_EQ(After(0.25), 6);
  EXPECT_EQ(After(2), 0);
  tween->Restart();
  EXPECT_EQ(After(0.5), 4);
  tween->Rewind();
  EXPECT_EQ(After(1), 0);
  EXPECT_EQ(story, "complete rewind rewind ");
}

TEST_F(TweenTest, RelativeSpeedBasedAndInstantTweens) {
  value = 100;
  const auto tween = Linear(8, 4);
  // The 8 is now added to the start, giving 108, and the 4 is a speed per second, not a duration,
  // so the way takes 8 / 4 = 2 s.
  tween->isRelative = tween->isSpeedBased = true;
  EXPECT_EQ(After(1), 104);
  EXPECT_EQ(After(2), 108);
  // Endless loops of no length must still reach the end within one frame and let the frame finish.
  Linear(5, 0)->loops = -1;
  EXPECT_EQ(After(kFrameTime), 5);
}

TEST_F(TweenTest, UpdateModesChooseTheClockAndTheMoment) {
  Clock::SetTimeScale(0);
  const auto tween = Linear(8, 1);
  EXPECT_EQ(After(0.5), 0);
  tween->isTimeScaleIndependent = true;
  EXPECT_EQ(After(0.5), 4);
  tween->Kill();

  Clock::SetTimeScale(1);
  // One fixed step now fits one frame, so a single frame runs all three moments. The tweens are
  // made in the order late, normal, fixed; the story shows that the moment in the frame decides,
  // not the order of creation.
  Clock::SetFixedDeltaTime(kFrameTime);
  for (const auto& [type, word] :
       {std::pair(UpdateType::Late, "late"), {UpdateType::Normal, "normal"}, {UpdateType::Fixed, "fixed"}}) {
    const auto each = Linear(0, 0);
    each->updateType = type;
    each->onComplete = Note(word);
  }
  RunFrames();
  EXPECT_EQ(story, "fixed normal late ");
}

TEST_F(TweenTest, IsFoundByIdOrTargetAndDiesWithItsObject) {
  // The returned reference is dropped at once, yet the tween can still be found by its id: Tweens
  // keeps running tweens alive.
  Linear(8, 1)->id = "count";
  const auto move = Tweens::LocalMove(*transform, {1, 0, 0}, 1);
  move->onComplete = Note("complete");
  move->onKill = Note("kill");
  EXPECT_TRUE(Tweens::IsTweening(transform));
  EXPECT_EQ(Tweens::Kill(nullptr), 0);
  EXPECT_EQ(Tweens::Kill("count", true), 1);
  EXPECT_EQ(value, 8);
  // The object dies before the move is done, so the tween is killed without being completed and
  // only "kill" is noted.
  transform->sceneObject().DestroyNow();
  RunSeconds(2);
  EXPECT_EQ(story, "kill ");
}

TEST_F(TweenTest, ATweenEndsWithTheOwnerOfWhatItChanges) {
  Transform* owner = &SceneObject::Create()->transform();
  double alone = 0, inSequence = 0;
  const auto owned = [owner](double& number) {
    // Getter and setter are tied to the owner, though what they change is a plain number
    // elsewhere. Once the owner is gone neither number may move, and the sequence ends along with
    // its only tween.
    return Tweens::To({owner, [&number] { return Value(number); }},
                      {owner, [&number](const Value& now) { number = now.AsDouble(); }}, 10, 4);
  };
  const Ref<Tween> tween = owned(alone);
  tween->onKill = Note("kill");
  const Ref<Sequence> sequence = Tweens::NewSequence();
  sequence->Append(*owned(inSequence));
  sequence->onKill = Note("sequence-kill");
  RunSeconds(1);
  EXPECT_GT(alone, 0);
  EXPECT_GT(inSequence, 0);

  owner->sceneObject().Destroy();
  RunFrames();
  const double left = alone, leftInSequence = inSequence;
  RunSeconds(2);
  EXPECT_EQ(alone, left);
  EXPECT_EQ(inSequence, leftInSequence);
  EXPECT_FALSE(tween->isActive() || sequence->isActive());
  EXPECT_EQ(story, "kill sequence-kill ");
}

TEST_F(TweenTest, ARotationTakesTheShortWay) {
  transform->SetEulerAngles({0, 0, 350});
  Tweens::Rotate(*transform, {0, 0, 30}, 1)->ease = Ease::Linear;
  // From 350 to 30 the short way is 40 degrees through 0, so half-way is 370, which is 10. The
  // long way back would pass 190.
  RunSeconds(0.5);
  EXPECT_NEAR(transform->eulerAngles().z, 10, 0.01F);
}

TEST_F(TweenTest, ASequenceChainsItsTweensAndMissesNoCallbackBetweenLoops) {
  const auto sequence = Tweens::NewSequence();
  const auto second = Linear(0, 0.5F);
  second->onComplete = Note("second");
  // One loop lasts 2 s: the first tween until 1, a pause until 1.5, then the second until 2 with
  // the scale joined to its start. The second reads its start only when its turn comes, so it runs
  // from 8 to 0 and is at 4 at 1.75 s.
  sequence->AppendCallback(Note("begin")).Append(*Linear(8, 1)).AppendInterval(0.5F).Append(*second);
  sequence->Join(*Tweens::Scale(*transform, {2, 2, 2}, 0.25F)).AppendCallback(Note("end"));
  sequence->loops = 2;
  EXPECT_THAT([&] { Tweens::NewSequence()->Append(*second); }, FailsWith("in no sequence"));

  EXPECT_EQ(After(1.25), 8);
  EXPECT_EQ(transform->localScale().x, 1);
  EXPECT_EQ(After(0.5), 4);
  EXPECT_EQ(transform->localScale().x, 2);
  // Two coarse frames carry the time from 1.75 to 2.25 s, across the end of the loop. Both "end"
  // and the next "begin" must still run, and the scale must be back at 1.
  RunFrames(2, 0.25);
  EXPECT_EQ(value, 2);
  EXPECT_EQ(transform->localScale().x, 1);
  EXPECT_THAT([&] { sequence->AppendInterval(1); }, FailsWith("before it starts"));
  RunSeconds(2);
  EXPECT_EQ(story, "begin second end begin second end ");
  EXPECT_FALSE(sequence->isActive() || second->isActive());
}

TEST_F(TweenTest, APathIsWalkedAtAnEvenSpeedFacingItsWay) {
  // From the origin the path is 1 + 3 = 4 long, so at half time 2 are covered: the first leg and 1
  // of the second. Waypoints are counted from 0.
  const auto path = Tweens::Path(*transform, {{{1, 0, 0}, {1, 0, 3}}}, 1);
  path->SetLookAhead(0.01F).ease = Ease::Linear;
  path->onWaypointChange = [this](int index) { story += std::to_string(index); };
  RunSeconds(0.125);
  EXPECT_THAT(transform->forward(), IsNear(Vector3{1, 0, 0}));
  RunSeconds(0.375);
  EXPECT_THAT(transform->position(), IsNear(Vector3{1, 0, 1}));
  EXPECT_EQ(story, "0");
  RunSeconds(0.5);
  EXPECT_THAT(transform->forward(), IsNear(Vector3{0, 0, 1}));
  EXPECT_EQ(story, "01");
}

TEST_F(TweenTest, ACurvedPathBulgesAndStillMeetsItsPoints) {
  Tweens::Path(*transform, {.points = {{1, 1, 0}, {2, 0, 0}}, .type = PathType::CatmullRom}, 1)->ease = Ease::Linear;
  // The curve is symmetric, so its middle point is reached at half time. A quarter in, a straight
  // path would have y equal to x; the bulge lifts y above it.
  RunSeconds(0.25);
  EXPECT_GT(transform->position().y, transform->position().x + 0.05F);
  RunSeconds(0.25);
  EXPECT_THAT(transform->position(), IsNear(Vector3{1, 1, 0}));
}

TEST_F(TweenTest, ScriptCallbacksMayRestartKillOrFail) {
  const LogCapture log;
  // Callbacks change the very tween that is calling them. One restarts itself twice and so
  // completes three times, a sequence killed by its first callback never gets to write 9, and
  // Kill(true) from an update still writes the end value 2. A getter that returns text ends its
  // tween with one logged error, while a wrong goal fails in the calling script.
  Script().Run(R"(
    local x, rounds = 0, 0
    local function to(goal) return Host.Tweens.To(function() return x end, function(v) x = v end, goal, 0.125) end
    local again = to(1)
    again.onComplete = function() rounds = rounds + 1 if rounds < 3 then again:Restart() end end
    frames(20) expect(rounds, 3) assert(not again.isActive)

    local sequence = Host.Sequence()
    sequence:AppendCallback(function() sequence:Kill() end):Append(to(9))
    local completing = to(2)
    completing.onUpdate = function() completing:Kill(true) end
    frames(20) expect(x, 2)

    local broken = Host.Tweens.To(function() return "text" end, print, 1, 1)
    frames(3) assert(not broken.isActive)
    fails("a number, a vector", to, {})
  )");
  EXPECT_EQ(log.Count("a number, a vector"), 1);
}

TEST_F(TweenTest, AnEndlessTweenEndsWithItsScriptState) {
  Script script;
  const Value tween = script.Run("local t = Host.Tweens.To(os.clock, math.abs, 1, 1) t.loops = -1 frames(2) return t");
  // The tween's functions belong to the Lua state, so an endless tween has to end when the state
  // closes. The value returned to C++ keeps the tween itself reachable for the check.
  script.state().Close();
  RunFrames();
  EXPECT_FALSE(tween.As<Tween>()->isActive());
}

TEST_F(TweenTest, TheSettingManagerChainsSettingsForScripts) {
  Script script;
  script.Set("transform", transform);
  // A frame lasts 1/32 s here, so two loops of 1 s give 64 updates and 40 frames end a quarter
  // into the second loop, at 2. A curve is stretched over the tween: its middle key, at 2 of 4,
  // applies at half time. SetAs copies the id too, so Kill finds two. The path is 8 long and keeps
  // the default ease, which is at 0.75 at half time: 6 covered, hence (4, 2, 0).
  script.Run(R"(
    local set, V, x, calls = GameFrameWork.TweenSettingManager.instance, Host.Vector3, 0, {}
    local function to() x = 0 return Host.Tweens.To(function() return x end, function(v) x = v end, 8, 1) end
    local function count(name) return function(...) expect(select("#", ...), 0) calls[name] = (calls[name] or 0) + 1 end end

    local tween = to()
    expect(set:OnComplete(set:SetLoops(set:SetEase(tween, 1), 2), count("complete")), tween)
    set:OnUpdate(set:OnStepComplete(tween, count("step")), count("update"))
    frames(40) expect(x, 2)
    frames(40) expect(calls.complete, 1) expect(calls.step, 2) expect(calls.update, 64)

    local curve = Host.AnimationCurve() curve:AddKey(0, 0) curve:AddKey(2, 1) curve:AddKey(4, 0)
    for ease, half in pairs{[curve] = 8, [function(time, duration) return time / duration / 2 end] = 2, [5] = 2} do
      tween = set:SetEase(to(), ease)
      frames(16) expect(x, half) tween:Kill()
    end

    local model = set:SetUpdate(set:SetRelative(set:SetAutoKill(set:SetLoop(to(), 3, 1), false)), 1, true)
    tween = set:SetAs(to(), set:SetId(set:SetDelay(model, 2), "id"))
    assert(tween.isRelative and not tween.autoKill and tween.isTimeScaleIndependent)
    expect(tween.loops, 3) expect(tween.loopType, 1) expect(tween.updateType, 1) expect(tween.delay, 2)
    expect(set:SetUpdate(tween, false).updateType, 1)
    expect(Host.Tweens.Kill("id"), 2)

    expect(set:DOLocalPath(transform, {V(4, 0, 0), V(4, 4, 0)}, 1), nil)
    set:OnWaypointChange(Host.Tweens.Find(transform)[1], count("waypoint"))
    frames(16) expect(transform.localPosition, V(4, 2, 0))
    frames(16) expect(calls.waypoint, 2)
  )");
}

}  // namespace
}  // namespace motte::test
