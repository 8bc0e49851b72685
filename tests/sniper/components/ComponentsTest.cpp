/*
 * Exercises small scene components, an action queue, a JSON helper and their script bindings, each
 * test building its own objects and then stepping frames by hand. Components are checked by what
 * they do to the camera or renderer beside them. The frame clock and the JSON converter are shared
 * state, which some tests change.
 */
#include "host/core/Hashtable.h"
#include "host/render/Camera.h"
#include "host/render/MeshHolder.h"
#include "host/render/MeshRenderer.h"
#include "host/scene/Clock.h"
#include "host/scene/SceneObject.h"
#include "sniper/components/ActionQueue.h"
#include "sniper/components/AlwaysRender.h"
#include "sniper/components/CameraClearToBlack.h"
#include "sniper/components/CameraShake.h"
#include "sniper/components/JsonUtil.h"
#include "support/Script.h"
#include "support/Testing.h"

namespace motte::test {
namespace {

// The viewport at rest. The shake test compares against it exactly, so a frame counts as shaken as
// soon as the viewport differs at all.
constexpr Rect kWhole{0, 0, 1, 1};

TEST(SniperComponentsTest, AShakeMovesTheViewportForItsTimeAndAStopIsForGood) {
  const Handle<SceneObject> object = SceneObject::Create("Camera");
  const Handle<Camera> camera = object->AddComponent<Camera>();
  const Handle<CameraShake> shake = object->AddComponent<CameraShake>();
  // At 1/64 s a frame, 0.5 s is 32 frames, and 31 of them are seen displaced. The step is a power
  // of two, so the times add up without rounding and the count can be exact.
  shake->Shake(3, 0.5F);
  int shaken = 0;
  for (int frame = 0; frame < 60; ++frame) {
    RunFrames(1, 1.0 / 64);
    if (camera->viewport == kWhole) continue;
    ++shaken;
    // Within shakeDelta × (level - 1) one way and shakeDelta the other.
    EXPECT_GE(camera->viewport.x, -0.001F);
    EXPECT_LE(camera->viewport.x, 0.002F);
    // The width grows by the same offset as x: at x = 0.002 it is 1.002.
    EXPECT_FLOAT_EQ(camera->viewport.width, 1 + camera->viewport.x);
  }
  EXPECT_EQ(shaken, 31);
  EXPECT_EQ(camera->viewport, kWhole);
  EXPECT_FALSE(shake->isShakeCamera);

  // Ten frames are far less than the 1 s asked for, so a resting viewport means the second shake
  // never began, not that it ran out.
  shake->Stop();
  shake->Shake(3, 1);
  RunFrames(10, 1.0 / 64);
  EXPECT_EQ(camera->viewport, kWhole);
}

TEST(SniperComponentsTest, CameraClearMakesItsCameraClearToBlackWhileEnabled) {
  const Handle<SceneObject> object = SceneObject::Create("Camera");
  const Handle<Camera> camera = object->AddComponent<Camera>();
  camera->clear = CameraClear::Depth;
  camera->backgroundColor = {0, 0, 1, 1};
  // The component acts as soon as it is added, with no frame run. The camera's own settings must
  // be in place before this, since disabling brings them back.
  const Handle<CameraClearToBlack> clear = object->AddComponent<CameraClearToBlack>();
  EXPECT_EQ(camera->clear, CameraClear::Color);
  EXPECT_EQ(camera->backgroundColor, kBlack);
  clear->SetEnabled(false);
  EXPECT_EQ(camera->clear, CameraClear::Depth);
  EXPECT_EQ(camera->backgroundColor, (Color{0, 0, 1, 1}));
  // A camera that clears nothing keeps its depth under it.
  camera->clear = CameraClear::Nothing;
  clear->SetEnabled(true);
  EXPECT_EQ(camera->clear, CameraClear::ColorOnly);
}

TEST(SniperComponentsTest, AlwaysRenderGivesItsMeshBoundsThatNoCameraCulls) {
  const Handle<SceneObject> object = SceneObject::Create("Sky");
  object->AddComponent<MeshHolder>()->sharedMesh = New<Mesh>();
  const Handle<MeshRenderer> renderer = object->AddComponent<MeshRenderer>();
  object->AddComponent<AlwaysRender>();
  // The bounds are not there on adding; they appear once a frame has run.
  EXPECT_FALSE(renderer->hasLocalBounds());
  RunFrames(1);
  EXPECT_EQ(renderer->localBounds().center, Vector3{});
  EXPECT_EQ(renderer->localBounds().size, (Vector3{9999, 9999, 9999}));
}

TEST(SniperComponentsTest, AQueueRunsItsActionsInTurnAndADelayOnRealTime) {
  // On scaled time the 0.5 s delay would take 0.5 / 0.25 = 2 real seconds, so the gap measured
  // below tells the two clocks apart.
  Clock::SetTimeScale(0.25F);
  const Ref<ActionQueue> queue = New<ActionQueue>();
  std::vector<float> ranAt;
  const auto record = [&](Action next) {
    ranAt.push_back(Clock::unscaledTime());
    // The queue goes on to its next entry when an action calls this.
    next();
  };
  queue->AddAction(record);
  queue->AddDelay(0.5F);
  queue->AddAction(record);
  EXPECT_FALSE(queue->IsFinished());
  RunFrames(1);
  // The first action runs inside this call, before another frame.
  queue->QueueStart();
  ASSERT_EQ(ranAt.size(), 1U);
  RunSeconds(1);
  ASSERT_EQ(ranAt.size(), 2U);
  // A delay can only end on a frame, hence the tolerance of two frames.
  EXPECT_NEAR(ranAt[1] - ranAt[0], 0.5F, 2 * kFrameTime);
  EXPECT_TRUE(queue->IsFinished());
  EXPECT_TRUE(queue->actionList.empty());
}

TEST(SniperComponentsTest, ADelayGoesNoFurtherOnceItsQueueIsGone) {
  int ran = 0;
  Ref<ActionQueue> queue = New<ActionQueue>();
  queue->AddDelay(0.1F);
  queue->AddAction([&](const Action&) { ++ran; });
  queue->QueueStart();
  // Drops the test's only reference while the delay is pending. The wait must not keep the queue
  // alive, or the action would run within the second that follows.
  queue = nullptr;
  RunSeconds(1);
  EXPECT_EQ(ran, 0);
}

TEST(SniperComponentsTest, ScriptsUseTheBitsTheDictionaryAndTheQueue) {
  Script script;
  // Array entries of a Lua table get their position as a string key, so "first" is found under
  // "1". Both queued steps finish within `QueueStart`, as neither waits for a frame.
  script.Run(R"(
    local B = Vantrel_Core.BitOperator
    expect(B.Not(0), -1)
    expect(B.Xor(5, 3), 6)
    expect(B.And(6, 3), 2)
    expect(B.Or(4, 1), 5)
    local d = Vantrel_Core.EventManagerUtil.INSTANCE:LuaTableToDic({"first", size = 2})
    expect(d["1"], "first")
    expect(d["size"], 2)
    expect(d.Count, 2)
    Vantrel_Core.GlobalVariable.InGame = true
    expect(Vantrel_Core.GlobalVariable.InGame, true)
    expect(Vantrel_Core.GlobalVariable.CityTimeType, Vantrel_Core.DayOrNightType.DAY)
    expect(Vantrel_Core.GameConstant.CURVERSION, "0.0.3")

    local steps = {}
    local queue = Vantrel_Core.ActionQueue()
    queue:AddAction(function(next) steps[#steps + 1] = "a"; next() end)
    queue:AddAction(function(next) steps[#steps + 1] = "b"; next() end)
    queue:QueueStart()
    expect(table.concat(steps), "ab")
    expect(queue:IsFinished(), true)
  )");
}

TEST(SniperComponentsTest, JsonGoesThroughTheConverterAndItsFailuresAreLogged) {
  const LogCapture log;
  EXPECT_EQ(JsonUtil::ToString({}), "");
  EXPECT_EQ(JsonUtil::ToString(Value(New<Hashtable>())), "") << "the first converter writes nothing";
  EXPECT_TRUE(JsonUtil::ToObject("").isNone());
  // The default converter ignores the text and gives an empty table.
  EXPECT_EQ(JsonUtil::ToObject("{\"a\":1}").As<Hashtable>()->Count(), 0);

  // The accessor returns a reference to the converter in use, so assigning to it switches every
  // later call, and the end of the test puts the default back.
  JsonUtil::JSON_CONVERT() = &ObjectJsonConvert::INSTANCE();
  const Value read = JsonUtil::ToObject(R"({"a":1,"b":"two"})");
  ASSERT_TRUE(read.As<Hashtable>());
  EXPECT_EQ(read.As<Hashtable>()->Get("b"), Value("two"));
  EXPECT_EQ(JsonUtil::ToObject(JsonUtil::ToString(read)).As<Hashtable>()->Get("a"), Value(1));

  // The string is never closed. Without the second argument the failure is logged with its content
  // and gives none; with true it is thrown.
  EXPECT_TRUE(JsonUtil::ToObject("{\"a\":\"b").isNone());
  EXPECT_EQ(log.Count("JsonUtil ToObject Fail, error:"), 1);
  EXPECT_EQ(log.Count("content:[{\"a\":\"b]"), 1);
  EXPECT_THROW(JsonUtil::ToObject("{\"a\":\"b", true), Error);
  JsonUtil::JSON_CONVERT() = &DefaultJsonConvert::INSTANCE();
}

}  // namespace
}  // namespace motte::test
