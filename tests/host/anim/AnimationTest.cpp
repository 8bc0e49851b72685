/*
 * Tests curves, clips, the `Animation` player and the `Animator` state machine by running frames
 * and then reading the scene. Most clips slide "Arm" along x in proportion to time, so its
 * position tells where the play head stands and how clips are weighted. Clip events land in a
 * `Listener`, whose text records their order. The fixture makes a fresh "Figure" with its "Arm"
 * for each test and describes the test's own types, which clips and controllers refer to by their
 * described names.
 */
#include "host/anim/Animation.h"
#include "host/anim/Animator.h"
#include "host/anim/StateMachineBehaviour.h"
#include "host/core/Describe.h"
#include "host/render/MeshRenderer.h"
#include "host/render/SpriteRenderer.h"
#include "host/scene/Clock.h"
#include "host/scene/SceneObject.h"
#include "host/scene/Scenes.h"
#include "host/scene/Transform.h"
#include "support/Frames.h"
#include "support/LogCapture.h"
#include "support/Testing.h"

namespace motte::test {
namespace {

using Kind = CurveBinding::Kind;

/// Hears clip events, and holds a field that clips move.
class Listener : public Component {
 public:
  void OnText(const std::string& text) { heard += "text:" + text + " "; }
  void OnNumber(int number) { heard += "int:" + std::to_string(number) + " "; }
  void OnNothing() { heard += "none "; }
  void OnEvent(const AnimationEvent& event) {
    heard += "event:" + event.stringParameter + "@" + std::to_string(event.intParameter) + " ";
  }

  float level = 0;
  // One entry for each call, in the order of the calls. Every entry ends with a space, and so do
  // the expected texts.
  std::string heard;
};

/// Freezes its animator, as a state's behaviour may.
class Freeze : public StateMachineBehaviour {
 public:
  void OnStateEnter(Animator& animator, int /*layer*/) override { animator.speed = 0; }
};

void DescribeOnce() {
  // The static's initializer runs on the first call only, so every fixture may call this while the
  // types are described once in the process.
  [[maybe_unused]] static const bool described = [] {
    Types& types = Types::instance();
    // Curves and controllers written as JSON use the names given here, "AnimListener" and
    // "AnimFreeze", not the C++ ones. Renaming one means changing those texts too.
    types.Class<Listener, Component>("AnimListener")
        .Method("OnText", &Listener::OnText, kNative)
        .Method("OnNumber", &Listener::OnNumber, kNative)
        .Method("OnNothing", &Listener::OnNothing, kNative)
        .Method("OnEvent", &Listener::OnEvent, kNative)
        .Field("level", &Listener::level, kStored);
    types.Class<Freeze, StateMachineBehaviour>("AnimFreeze").Constructor<>();
    return true;
  }();
}

// The values lie flat, three for each key: two times need six values, and x, y, z of the second
// key start at index 3.
ClipCurve Positions(std::string path, std::vector<float> times, std::vector<float> values,
                    Interpolation interpolation = Interpolation::Linear) {
  return {{std::move(path), Kind::Position, "", ""}, interpolation, std::move(times), std::move(values)};
}

/// A clip that moves "Arm" along x from 0 to 10 over one second.
Ref<AnimationClip> Slide(std::string name, float to = 10, WrapMode mode = WrapMode::Loop) {
  auto clip = New<AnimationClip>();
  clip->name = std::move(name);
  clip->wrapMode = mode;
  // With keys at 0 and 1 second, x is `to` times the time: 2.5 at a quarter of a second by
  // default. A `to` of 0 gives a clip that holds the arm at the origin.
  clip->AddCurve(Positions("Arm", {0, 1}, {0, 0, 0, to, 0, 0}));
  return clip;
}

class AnimationTest : public Test {
 protected:
  AnimationTest() { DescribeOnce(); }
  // The objects belong to the scene and not to the fixture, so without this they would live on
  // into the next test.
  ~AnimationTest() override { Scenes::DestroyAll(); }

  // Must stay declared before `arm`, whose initializer uses it as the parent. Curves with the path
  // "Arm" find that child by its name.
  Handle<SceneObject> root = SceneObject::Create("Figure");
  Handle<Transform> arm = SceneObject::Create("Arm", root->transform())->transform();
};

TEST(ClipCurveTest, InterpolatesLinearStepAndCubicKeys) {
  const ClipCurve linear = Positions("", {0, 2}, {0, 0, 0, 4, 8, -2});
  const ClipCurve step = Positions("", {0, 2}, {0, 0, 0, 4, 8, -2}, Interpolation::Step);
  // in-tangent, value, out-tangent for each key: a slope of 3 a second at both ends.
  const ClipCurve cubic({"", Kind::Field, "AnimListener", "level"}, Interpolation::CubicSpline, {0, 1},
                        {3, 0, 3, 3, 3, 3});
  const struct {
    const ClipCurve* curve;
    float time, expected;
  } kCases[] = {
      {&linear, -1, 0}, {&linear, 0.5F, 1}, {&linear, 1.5F, 3},   {&linear, 9, 4},
      {&step, 1.9F, 0}, {&step, 2, 4},      {&cubic, 0.5F, 1.5F}, {&cubic, 0.25F, 0.75F},
  };
  // Times outside the keys take the nearest key's value, so -1 gives 0 and 9 gives 4. Between
  // them, 0.5 of 2 seconds is a quarter of the way to 4, which is 1. A step holds 0 until exactly
  // 2. The cubic's slopes equal its rise of 3 a second, so it is a straight line and gives 1.5 at
  // 0.5.
  for (const auto& [curve, time, expected] : kCases) {
    float value[4];
    curve->Evaluate(time, value);
    EXPECT_NEAR(value[0], expected, 1e-5F) << time;
  }
  float value[4];
  size_t hint = 0;
  // The hint carries the place found by one call into the next. The last time goes back behind the
  // earlier ones, so a hint that is too far on must not spoil the result: y is 8 * 0.3 / 2 = 1.2.
  for (float t : {0.1F, 1.2F, 1.9F, 0.3F}) linear.Evaluate(t, value, &hint);
  EXPECT_NEAR(value[1], 1.2F, 1e-5F);
}

TEST(ClipCurveTest, TurnsOnTheSphereAndRefusesBadKeys) {
  const float half = std::sqrt(0.5F);
  // A quarter turn about y, given with the sign flipped: the shorter way is still taken.
  const ClipCurve turn({"", Kind::Rotation, "", ""}, Interpolation::Linear, {0, 1}, {0, 0, 0, 1, 0, -half, 0, -half});
  float q[4];
  turn.Evaluate(0.5F, q);
  const Quaternion expected = Quaternion::AngleAxis(45, {0, 1, 0});
  // A quaternion and its negative are the same turn, so only sizes are compared. Halfway along the
  // shorter way |y| is about 0.38 and |w| about 0.92; the longer way would swap the two.
  EXPECT_NEAR(std::abs(q[1]), std::abs(expected.y), 1e-4F);
  EXPECT_NEAR(std::abs(q[3]), std::abs(expected.w), 1e-4F);

  // The constructor itself refuses, so each curve is made inside a lambda that the matcher can
  // call. The first has two keys at the same time, the second has four values where two position
  // keys need six.
  EXPECT_THAT([] { Positions("", {0, 0}, {0, 0, 0, 1, 1, 1}); }, FailsWith("do not rise"));
  EXPECT_THAT([] { Positions("", {0, 1}, {0, 0, 0, 1}); }, FailsWith("needs 6"));
}

TEST_F(AnimationTest, AnAllZeroTurnKeepsTheTurnThereIs) {
  const Quaternion kept = Quaternion::AngleAxis(30, {0, 1, 0});
  arm->SetLocalRotation(kept);
  const float half = std::sqrt(0.5F);
  const auto clip = New<AnimationClip>();
  // No turn at 0, a quarter turn about x at 1 and 2.
  clip->AddCurve({{"Arm", Kind::Rotation, "", ""},
                  Interpolation::Linear,
                  {0, 1, 2},
                  {0, 0, 0, 0, half, 0, 0, half, half, 0, 0, half}});
  float q[4];
  // Time 0.5 lies between a key without a turn and a real one. The outcome is again all zeros,
  // which the clip takes as "leave the rotation alone".
  clip->curves()[0].Evaluate(0.5F, q);
  EXPECT_THAT(q, ElementsAre(0, 0, 0, 0)) << "never a number that is not one";
  for (const float time : {0.0F, 0.5F}) {
    clip->SampleAnimation(*root, time);
    EXPECT_EQ(arm->localRotation(), kept) << time;
  }
  // Played, alone or blended, it keeps the turn too; a real key turns it.
  const auto player = root->AddComponent<Animation>();
  player->AddClip(clip, "turn");
  player->AddClip(Slide("slide"), "slide");
  player->Play("turn");
  RunSeconds(0.25);
  EXPECT_EQ(arm->localRotation(), kept);
  // "slide" has no rotation curve, so during the fade the only rotation on offer is the one that
  // is no turn.
  player->CrossFade("slide", 1);
  RunFrames();
  EXPECT_EQ(arm->localRotation(), kept);
  // Between the equal keys at 1 and 2 the clip holds a real quarter turn, which shows that the
  // earlier samples kept the old turn because of the zero key and not because the curve was
  // ignored.
  clip->SampleAnimation(*root, 1.5F);
  EXPECT_NEAR(arm->localEulerAngles().x, 90, 0.01F);
}

TEST(ClipCurveTest, WrapModesFoldTime) {
  // The arguments are the mode, the time and the clip's length. A loop brings negative times in
  // from the end, so -0.25 becomes 0.75, and a ping-pong runs back after the first pass, so 1.25
  // becomes 0.75 too. The last case has length 0, where there is nothing to divide by and the
  // answer must be 0.
  EXPECT_FLOAT_EQ(WrapTime(WrapMode::Loop, 2.5F, 1), 0.5F);
  EXPECT_FLOAT_EQ(WrapTime(WrapMode::Loop, -0.25F, 1), 0.75F);
  EXPECT_FLOAT_EQ(WrapTime(WrapMode::PingPong, 1.25F, 1), 0.75F);
  EXPECT_FLOAT_EQ(WrapTime(WrapMode::Once, 3, 1), 1);
  EXPECT_FLOAT_EQ(WrapTime(WrapMode::ClampForever, 3, 1), 1);
  EXPECT_FLOAT_EQ(WrapTime(WrapMode::Loop, 3, 0), 0);
}

TEST_F(AnimationTest, TheWrittenFormMovesBonesFlagsFieldsAndMaterials) {
  const auto listener = arm->sceneObject().AddComponent<Listener>();
  const auto renderer = arm->sceneObject().AddComponent<MeshRenderer>();
  const auto hand = SceneObject::Create("Hand", *arm);
  const auto flag = root->AddComponent<SpriteRenderer>();
  const Ref<Texture> texture = New<Texture>(Image(8, 8));
  // Stands in for the game's files: the clip's parser asks the callback below for each sprite
  // path, and `at` throws for a path that is not listed here.
  const std::map<std::string, Ref<Sprite>, std::less<>> sprites{
      {"Flag.png#one", New<Sprite>(texture, Rect{0, 0, 4, 4})},
      {"Flag.png#two", New<Sprite>(texture, Rect{4, 4, 4, 4})}};
  const Ref<AnimationClip> clip =
      AnimationClip::Parse(R"({
    // Comments are allowed, as in every JSON file of a game.
    "wrapMode": "Loop",
    "curves": [
      {"path": "Arm", "property": "position", "keys": [[0, [0, 0, 0]], [1, [2, 4, 6]]]},
      {"path": "Arm", "property": "rotation", "keys": [[0, [0, 0, 0]], [1, [0, 90, 0]]]},
      {"path": "Arm", "property": "field", "component": "AnimListener", "member": "level", "keys": [[0, 0], [1, 10]]},
      {"path": "Arm", "property": "material", "member": "_Glow", "keys": [[0, [0, 0, 0, 1]], [1, [1, 1, 1, 1]]]},
      {"path": "Arm/Hand", "property": "active", "keys": [[0, true], [0.5, false]]},
      {"property": "sprite", "keys": [[0, "Flag.png#one"], [0.5, "Flag.png#two"]]}
    ],
    "events": [{"time": 0.25, "function": "OnText", "string": "hit"}]
  })",
                           [&](std::string_view path) { return Value(sprites.at(std::string(path))); });
  EXPECT_EQ(clip->length(), 1);
  EXPECT_EQ(clip->wrapMode, WrapMode::Loop);
  // At three quarters, z is 0.75 * 6 = 4.5, the turn is 0.75 * 90 = 67.5 degrees and the field is
  // 7.5. The flag and the sprite cannot be blended, so they have the value of their key at 0.5.
  clip->SampleAnimation(*root, 0.75F);
  EXPECT_NEAR(arm->localPosition().z, 4.5F, 1e-5F);
  EXPECT_NEAR(arm->localEulerAngles().y, 67.5F, 1e-3F);
  EXPECT_NEAR(listener->level, 7.5F, 1e-5F);
  EXPECT_NEAR(renderer->propertyBlock().GetColor("_Glow").r, 0.75F, 1e-5F);
  EXPECT_FALSE(hand->activeSelf());
  EXPECT_EQ(flag->sprite, sprites.at("Flag.png#two"));
  // Sampling depends on the time alone: going back before 0.5 switches the hand on again and
  // brings the first sprite back.
  clip->SampleAnimation(*root, 0.25F);
  EXPECT_TRUE(hand->activeSelf());
  EXPECT_EQ(flag->sprite, sprites.at("Flag.png#one"));

  // Returns a call for `FailsWith` to make instead of parsing at once. The view is kept, not the
  // text, which is enough for the literals passed here. Messages count curves and events from 1.
  const auto parse = [](std::string_view json) {
    return [json] { AnimationClip::Parse(json, [](std::string_view) { return Value(); }); };
  };
  EXPECT_THAT(parse(R"({"curves": [{"property": "spin", "keys": []}]})"),
              FailsWith("curve 1: \"spin\" is no property"));
  EXPECT_THAT(parse(R"({"curves": [{"keys": [[0, 1, 2]]}]})"), FailsWith("curve 1: A key is [time, value]"));
  EXPECT_THAT(parse(R"({"events": [{"time": 1}]})"), FailsWith("event 1: \"function\" is missing"));
  EXPECT_THAT(parse(R"({"loop": true})"), FailsWith("Unknown field \"loop\""));
  EXPECT_THAT(parse("{"), FailsWith("Not JSON"));
}

TEST_F(AnimationTest, PlaysLoopsAndFiresEachEventOncePerRound) {
  const auto listener = root->AddComponent<Listener>();
  const auto player = root->AddComponent<Animation>();
  Ref<AnimationClip> clip = Slide("slide");
  clip->AddEvent({.time = 0, .functionName = "OnNothing"});
  clip->AddEvent({.time = 0.5F, .functionName = "OnNumber", .intParameter = 7});
  clip->AddEvent({.time = 0.5F, .functionName = "OnText", .stringParameter = "mid"});
  clip->AddEvent({.time = 0.75F, .functionName = "OnEvent", .stringParameter = "late", .intParameter = 3});
  player->AddClip(clip, "slide");
  EXPECT_EQ(player->clipNames(), std::vector<std::string>{"slide"});
  EXPECT_FALSE(player->Play("missing"));
  ASSERT_TRUE(player->Play("slide"));

  // The event at 0 fires as playing starts. The next second goes from 0.25 to 1.25, so it passes
  // the other three and then the start of the second round. The two events at 0.5 are heard in the
  // order they were added.
  RunSeconds(0.25);
  EXPECT_NEAR(arm->localPosition().x, 2.5F, 0.01F);
  EXPECT_EQ(listener->heard, "none ");
  RunSeconds(1);
  EXPECT_NEAR(arm->localPosition().x, 2.5F, 0.01F);
  EXPECT_EQ(listener->heard, "none int:7 text:mid event:late@3 none ");

  // Sampling poses without moving time or firing anything.
  listener->heard.clear();
  // `Sample` must leave the state's own time as it was, so the time is noted here and compared
  // afterwards.
  const float time = player->GetState("slide")->time;
  EXPECT_TRUE(player->Sample("slide", 0.9F));
  EXPECT_NEAR(arm->localPosition().x, 9, 1e-4F);
  EXPECT_EQ(player->GetState("slide")->time, time);
  EXPECT_EQ(listener->heard, "");
}

TEST_F(AnimationTest, EventsFireEachTimeThePlayHeadPassesThemEitherWay) {
  const auto listener = root->AddComponent<Listener>();
  const auto player = root->AddComponent<Animation>();
  const auto withEvents = [](WrapMode mode) {
    Ref<AnimationClip> clip = Slide("slide", 10, mode);
    // The number is the event's time in tenths of a second, so the heard text can be read as the
    // path of the play head.
    for (const int tenths : {0, 3, 10}) {
      clip->AddEvent({.time = static_cast<float>(tenths) / 10, .functionName = "OnNumber", .intParameter = tenths});
    }
    return clip;
  };
  player->AddClip(withEvents(WrapMode::PingPong), "pingPong");
  player->AddClip(withEvents(WrapMode::Loop), "loop");
  player->AddClip(withEvents(WrapMode::ClampForever), "clamp");

  // Out, back and out again: each turn fires once, and each event once a pass.
  player->Play("pingPong");
  RunSeconds(2.5);
  EXPECT_EQ(listener->heard, "int:0 int:3 int:10 int:3 int:0 int:3 ");
  EXPECT_NEAR(arm->localPosition().x, 5, 1e-4F);
  // Backwards from 2.5 to 1.75 seconds of playing: 0.3 of the clip at 2.3, its start at 2.
  listener->heard.clear();
  player->GetState("pingPong")->speed = -1;
  RunSeconds(0.75);
  EXPECT_EQ(listener->heard, "int:3 int:0 ");

  // A loop played backwards from its start goes round from its end.
  const struct {
    const char* clip;
    float from, seconds;
    const char* heard;
  } kCases[] = {
      {"loop", 0, 0.75F, "int:10 int:3 "},
      {"loop", 1.5F, 1, "int:3 int:0 int:10 "},
      {"clamp", 1, 1, "int:10 int:3 int:0 "},
      {"clamp", 0.5F, 0.25F, "int:3 "},
  };
  // "loop" from 1.5 back to 0.5 passes 0.3 of its second round at 1.3 and then comes to 1, which
  // is both the start of that round and the end of the one before, so 0 and 10 are heard. The
  // "clamp" case from 1 to 0 hears the events at both ends.
  for (const auto& [name, from, seconds, heard] : kCases) {
    player->Play(name);
    AnimationState& state = *player->GetState(name);
    // Set after `Play`, so that the play head starts where the case says. The speed stays with the
    // state, and two cases share each clip.
    state.time = from;
    state.speed = -1;
    listener->heard.clear();
    RunSeconds(seconds);
    EXPECT_EQ(listener->heard, heard) << name << " from " << from;
  }
}

TEST_F(AnimationTest, CrossFadesOverTheTimeGivenAndStopsAClipThatPlaysOnce) {
  const auto player = root->AddComponent<Animation>();
  player->AddClip(Slide("left", -10), "left");
  player->AddClip(Slide("right", 10), "right");
  player->Play("left");
  player->GetState("left")->speed = 0;
  RunFrames();
  ASSERT_TRUE(player->CrossFade("right", 0.5F));
  // With both speeds at 0 and both times at 0.5, the clips hold the arm at -5 and 5. Only the
  // fade's weights can move it, so x shows how far the fade has come.
  player->GetState("right")->speed = 0;
  player->GetState("right")->time = 0.5F;
  player->GetState("left")->time = 0.5F;
  RunSeconds(0.25);
  // Halfway through the fade, -5 and 5 weigh the same.
  EXPECT_NEAR(arm->localPosition().x, 0, 0.4F);
  // Now 0.75 seconds have passed, more than the fade's 0.5: "right" has full weight, and "left"
  // has been stopped.
  RunSeconds(0.5);
  EXPECT_NEAR(arm->localPosition().x, 5, 1e-4F);
  EXPECT_FALSE(player->IsPlaying("left"));

  player->AddClip(Slide("once", 10, WrapMode::Once), "once");
  player->Play("once");
  RunSeconds(1.5);
  // A clip that plays once stops at its end but does not put the arm back, so x stays 10.
  EXPECT_FALSE(player->isPlaying());
  EXPECT_NEAR(arm->localPosition().x, 10, 1e-4F);
}

// The three clips take the arm to 0, 10 and -10, so its position tells which state is playing.
// `curMotion` starts at -1, which matches no transition and leaves the animator in its first
// state, "stand". "die" can be reached only from "run", by the trigger. The lookup does not check
// the name, so a state must use one of the clips listed here.
Ref<AnimatorController> Controller() {
  const std::map<std::string, Ref<AnimationClip>, std::less<>> clips{
      {"stand", Slide("stand", 0)}, {"run", Slide("run", 10)}, {"die", Slide("die", -10, WrapMode::ClampForever)}};
  return AnimatorController::Parse(R"({
    // The siege's walker.
    "parameters": [{"name": "curMotion", "type": "Int", "default": -1}, {"name": "runMotionSpeed", "type": "Float", "default": 1},
                   {"name": "hit", "type": "Trigger"}],
    "states": [{"name": "stand", "clip": "stand"}, {"name": "run", "clip": "run", "speedParameter": "runMotionSpeed"},
               {"name": "die", "clip": "die", "behaviours": ["AnimFreeze"]}],
    "transitions": [
      {"from": "Any", "to": "run", "conditions": [{"parameter": "curMotion", "mode": "Equals", "threshold": 1}], "duration": 0},
      {"from": "Any", "to": "stand", "conditions": [{"parameter": "curMotion", "mode": "Equals", "threshold": 0}], "duration": 0.5},
      {"from": "run", "to": "die", "conditions": [{"parameter": "hit", "mode": "If"}], "duration": 0}
    ]})",
                                   [clips](std::string_view path) { return Value(clips.find(path)->second); });
}

TEST_F(AnimationTest, AnAnimatorWalksItsStatesByItsParameters) {
  const auto listener = root->AddComponent<Listener>();
  const auto animator = root->AddComponent<Animator>();
  const Ref<AnimatorController> controller = Controller();
  // Index 1 is "run", by the order of the states in the controller's text.
  controller->states[1].clip->AddEvent({.time = 0.75F, .functionName = "OnNumber", .intParameter = 7});
  animator->SetController(controller);
  RunFrames();
  EXPECT_EQ(animator->currentStateName(), "stand");
  EXPECT_EQ(animator->GetInteger("curMotion"), -1);

  animator->SetInteger("curMotion", 1);
  animator->SetFloat("runMotionSpeed", 2);
  RunFrames();
  EXPECT_EQ(animator->currentStateName(), "run");
  EXPECT_EQ(animator->currentClipName(), "run");
  // The state's speed follows its parameter: two seconds of clip a second.
  RunSeconds(0.25);
  // A quarter of a second at double speed is half the clip, x = 5. The margin leaves room for what
  // the entering frame may have played. The event at 0.75 is still ahead and is passed during the
  // next quarter.
  EXPECT_NEAR(arm->localPosition().x, 5, 0.7F);
  EXPECT_EQ(listener->heard, "");
  RunSeconds(0.25);
  EXPECT_EQ(listener->heard, "int:7 ");

  // The trigger is used up by the transition it takes; the behaviour freezes the animator on entry.
  animator->SetInteger("curMotion", -1);
  // `curMotion` is -1 by now, since at 1 it would keep the way from any state to "run" open and
  // pull the animator out of "die".
  animator->SetTrigger("hit");
  RunFrames();
  EXPECT_EQ(animator->currentStateName(), "die");
  EXPECT_EQ(animator->speed, 0);
  // The behaviour's 0 stays until someone changes it, so the speed is raised before the animator
  // is sent on. Had the trigger not been used up, the way from "run" to "die" would be open again.
  animator->speed = 1;
  animator->SetInteger("curMotion", 1);
  RunFrames();
  EXPECT_EQ(animator->currentStateName(), "run");
  EXPECT_FALSE(animator->isInTransition());

  // A fade is named after where it leads.
  animator->SetInteger("curMotion", 0);
  RunFrames();
  EXPECT_TRUE(animator->isInTransition());
  EXPECT_EQ(animator->currentStateName(), "stand");
  RunSeconds(0.6);
  EXPECT_FALSE(animator->isInTransition());
  EXPECT_NEAR(arm->localPosition().x, 0, 1e-4F);

  // Starting at the clip's end makes one frame enough to see its last pose.
  animator->Play("die", -1, 1);
  RunFrames();
  EXPECT_NEAR(arm->localPosition().x, -10, 1e-4F);
}

TEST_F(AnimationTest, AnAnimatorPlayedBackwardsFiresItsEventsAsItGoes) {
  const auto listener = root->AddComponent<Listener>();
  const auto animator = root->AddComponent<Animator>();
  const Ref<AnimatorController> controller = Controller();
  controller->states[1].clip->AddEvent({.time = 0.3F, .functionName = "OnNumber", .intParameter = 3});
  animator->SetController(controller);
  animator->SetInteger("curMotion", 1);
  animator->SetFloat("runMotionSpeed", -1);
  RunFrames();
  EXPECT_EQ(animator->currentStateName(), "run");
  // Two seconds backwards are two rounds of the one-second loop, and each passes 0.3 once.
  RunSeconds(2);
  EXPECT_EQ(listener->heard, "int:3 int:3 ");
}

TEST_F(AnimationTest, AnUnscaledAnimatorPlaysOnWhileTheGameIsPaused) {
  const auto animator = root->AddComponent<Animator>();
  animator->SetController(Controller());
  animator->SetInteger("curMotion", 1);
  RunFrames();
  // The time scale is shared by the whole process, so it is kept here and put back at the end. The
  // checks in between do not return when they fail, so the restoring line is still reached.
  const float before = Clock::timeScale();
  Clock::SetTimeScale(0);
  const float paused = arm->localPosition().x;
  RunFrames(4);
  EXPECT_EQ(arm->localPosition().x, paused);
  animator->updateMode = AnimatorUpdateMode::UnscaledTime;
  RunFrames(4);
  // In four frames the clip moves on by four frame times at 10 units a second, although the scale
  // is still 0.
  EXPECT_NEAR(arm->localPosition().x, paused + 10 * 4 * kFrameTime, 1e-4F);
  Clock::SetTimeScale(before);
}

/// Reads where "Arm" stands as its object's frame and late frame see it.
class ArmWatcher : public Component {
 public:
  // Adds one reading in the frame and one in the late frame, so frame n has its pair at 2n and 2n
  // + 1. `arm` must be set before the first frame runs.
  void OnFrame() override { seen.push_back(arm->localPosition().x); }
  void OnLateFrame() override { seen.push_back(arm->localPosition().x); }

  Handle<Transform> arm;
  std::vector<float> seen;
};

TEST_F(AnimationTest, PlayersPoseAfterTheFrameAndBeforeTheLateFrame) {
  const auto watcher = root->AddComponent<ArmWatcher>();
  watcher->arm = arm;
  const auto player = root->AddComponent<Animation>();
  player->AddClip(Slide("slide"), "slide");
  // The animator gets a figure of its own, so that the two players do not both pose one arm.
  const auto animated = SceneObject::Create("Animated");
  const Handle<Transform> armOfAnimator = SceneObject::Create("Arm", animated->transform())->transform();
  const auto secondWatcher = animated->AddComponent<ArmWatcher>();
  secondWatcher->arm = armOfAnimator;
  const auto animator = animated->AddComponent<Animator>();
  animator->SetController(Controller());
  animator->SetInteger("curMotion", 1);
  RunFrames();
  player->Play("slide");
  RunFrames();
  for (ArmWatcher* each : {watcher.get(), secondWatcher.get()}) {
    // Drops the readings of the frames that started the players, which leaves exactly two for each
    // of the three frames below.
    each->seen.clear();
    RunFrames(3);
    ASSERT_EQ(each->seen.size(), 6U);
    for (size_t frame = 0; frame < 3; ++frame) {
      const float update = each->seen[2 * frame], late = each->seen[2 * frame + 1];
      // The frame sees last frame's pose, the late frame this frame's.
      EXPECT_NEAR(late - update, 10 * kFrameTime, 1e-4F) << frame;
      if (frame > 0) {
        // Nothing may move the arm between one late frame and the next frame: frame 1 reads at
        // index 2 what frame 0 left at index 1.
        EXPECT_EQ(update, each->seen[2 * frame - 1]) << frame;
      }
    }
  }
}

TEST_F(AnimationTest, AnAnimatorLogsWhatItDoesNotHaveAndChangesNothing) {
  const auto animator = root->AddComponent<Animator>();
  animator->SetController(Controller());
  LogCapture log;
  // `curMotion` is an Int, so setting it as a Float must leave it at -1. A name that does not
  // exist reads as 0 and is logged, and `Play` with an unknown state logs as well.
  animator->SetFloat("curMotion", 3);
  animator->SetBool("nothing", true);
  animator->Play("fly");
  EXPECT_EQ(animator->GetInteger("curMotion"), -1);
  EXPECT_EQ(animator->GetFloat("nothing"), 0);
  EXPECT_THAT(log.text(), HasSubstr("Parameter \"nothing\" does not exist."));
  EXPECT_THAT(log.text(), HasSubstr("no state \"fly\""));

  const auto parse = [](std::string_view json) {
    return [json] { AnimatorController::Parse(json, [](std::string_view) { return Value(); }); };
  };
  EXPECT_THAT(parse(R"({"states": []})"), FailsWith("needs a state"));
  EXPECT_THAT(parse(R"({"states": [{"name": "a"}], "transitions": [{"to": "b", "conditions": []}]})"),
              FailsWith("transition 1: There is no state \"b\""));
  // With neither a condition nor an exit time, nothing would say when to take the transition, so
  // it is refused.
  EXPECT_THAT(parse(R"({"states": [{"name": "a"}], "transitions": [{"to": "a"}]})"), FailsWith("needs an exit time"));
  // The loader above returns an empty value for every path, so here the clip's path leads to
  // nothing that is a clip.
  EXPECT_THAT(parse(R"({"states": [{"name": "a", "clip": "x.anim"}]})"), FailsWith("\"x.anim\" is not a clip"));
}

}  // namespace
}  // namespace motte::test
