/*
 * Plays small hand-made animations through the skinning player and checks what reaches the
 * renderer. MakeModel builds an object whose GPUSkinningPlayerMono owns a player. Update moves
 * that player's time, raises the events it passes and writes the frame to the renderer's property
 * block, where ShownFrame and ShownCrossFade read it back. Models with the same animation and
 * material share resources through the static playerManager(), so the tests that count its items
 * also destroy their models in a set order. The rest covers clip arithmetic, attach points, the
 * update pass, culling, mesh choice by distance, the two list types and the script bindings.
 */
#include "app/boot/GameStart.h"
#include "host/render/Camera.h"
#include "host/render/MeshHolder.h"
#include "host/scene/Clock.h"
#include "siege/skinning/GPUSkinningCycleList.h"
#include "siege/skinning/GPUSkinningUtil.h"
#include "siege/skinning/SkinningFixture.h"
#include "support/Pixels.h"
#include "support/Script.h"

namespace motte::test {
namespace {

using Wrap = GPUSkinningWrapMode;

TEST(GPUSkinningClipTest, FrameIndexFollowsTimeAndStaysInsideTheClip) {
  struct Case {
    float length;
    int fps;
    Wrap wrap;
    float time;
    int expected;
  };
  // A clip has trunc(length × fps) frames, so 0.25 s at 30 fps gives 7 and 0.05 s gives 1.
  // Negative loop times round down, not towards zero: -31.2 becomes -32, which is two frames
  // before the end of a loop of 30, hence 28.
  const Case cases[] = {
      {1, 30, Wrap::Loop, 0, 0},
      {1, 30, Wrap::Loop, 1.0F, 29},  // the exact length shows the last frame, looping or not
      {1, 30, Wrap::Once, 1.0F, 29},
      {1, 30, Wrap::Loop, 1.04F, 1},    // trunc(31.2) modulo 30
      {1, 30, Wrap::Loop, -0.01F, 29},  // backwards play wraps to the end, not out of the clip
      {1, 30, Wrap::Loop, -1.04F, 28},
      {1, 30, Wrap::Once, -0.5F, 0},
      {0.25F, 30, Wrap::Once, 0.249F, 6},  // 7 frames: just short of the end stays on the last, never frame 0
      {0.25F, 30, Wrap::Once, 5, 6},
      {0.01F, 30, Wrap::Loop, 0.5F, 0},  // no frames at all
      {0.01F, 30, Wrap::Once, 0.01F, 0},
      {0.05F, 30, Wrap::Loop, 0.7F, 0},  // one frame
  };
  for (const Case& c : cases) {
    // The clip's frame list stays empty. The index has to come from length, fps and wrap mode
    // alone.
    GPUSkinningClip clip;
    clip.length = c.length;
    clip.fps = c.fps;
    clip.wrapMode = c.wrap;
    EXPECT_EQ(clip.FrameIndexAt(c.time), c.expected) << c.length << " s at " << c.fps << " fps, time " << c.time;
  }
}

TEST(GPUSkinningClipTest, NormalizedTimeConvertsBothWaysAndCopesWithTinyClips) {
  GPUSkinningClip clip;
  clip.length = 1;
  clip.fps = 30;
  EXPECT_EQ(GPUSkinningUtil::NormalizeTimeToFrameIndex(&clip, 0.5F), 14);  // trunc(0.5 × 29)
  // Normalized times outside 0 to 1 are clamped to the last or the first frame, even though the
  // clip loops.
  EXPECT_EQ(GPUSkinningUtil::NormalizeTimeToFrameIndex(&clip, 7), 29);
  EXPECT_EQ(GPUSkinningUtil::NormalizeTimeToFrameIndex(&clip, -1), 0);
  EXPECT_FLOAT_EQ(GPUSkinningUtil::FrameIndexToNormalizedTime(&clip, 29), 1);
  // Frame 40 lies past the last index, 29, and is clamped to it before the division.
  EXPECT_FLOAT_EQ(GPUSkinningUtil::FrameIndexToNormalizedTime(&clip, 40), 1);
  // A null clip answers frame 0 instead of being dereferenced.
  EXPECT_EQ(GPUSkinningUtil::NormalizeTimeToFrameIndex(nullptr, 0.5F), 0);
  // The last index is -1 or 0 here, so scaling by it would give a negative frame or a division by
  // zero. Both conversions must answer 0 instead.
  for (const float length : {0.01F, 0.05F}) {  // no frame, one frame
    clip.length = length;
    EXPECT_EQ(GPUSkinningUtil::NormalizeTimeToFrameIndex(&clip, 1), 0);
    EXPECT_EQ(GPUSkinningUtil::FrameIndexToNormalizedTime(&clip, 3), 0);
  }
}

// Gives each test one model with three clips, starting on clip 0, "run". A frame takes 2 bones × 3
// pixels, so run's 30 frames fill pixels 0 to 179, attack's 10 frames begin at 180 and stand's at
// 240.
class GPUSkinningPlayerTest : public Test {
 protected:
  Ref<GPUSkinningAnimation> anim = MakeAnimation({
      {"run", 1, 30, Wrap::Loop, false, {{0, 10}, {5, 11}, {6, 12}, {29, 13}}},
      {"attack", 0.25F, 40, Wrap::Once, true, {{3, 1}}},
      {"stand", 1, 30, Wrap::Loop},
  });
  Ref<Material> material = New<Material>();
  Handle<GPUSkinningPlayerMono> mono = MakeModel(anim, material);
  // Members are initialised in declaration order, so mono must stay above this line. The reference
  // is valid just as long as the model lives: a test that destroys mono must not touch player
  // afterwards.
  GPUSkinningPlayer& player = *mono->Player();

  // There is no camera in these tests to make the model visible. Without this mode an update could
  // move the time and write no frame.
  void SetUp() override { player.SetCullingMode(GPUSKinningCullingMode::AlwaysAnimate); }

  /// Records the events that the player raises.
  std::vector<int> ListenToEvents() {
    // Ids gather in `events` in the order they are raised, and each event must name this very
    // player as its sender.
    player.AddAnimEventHandler([this](Ref<GPUSkinningPlayer> from, int eventId) {
      EXPECT_EQ(from.get(), &player);
      events.push_back(eventId);
    });
    return {};
  }
  float shownFrame() const { return ShownFrame(player).x; }

  std::vector<int> events;
};

TEST_F(GPUSkinningPlayerTest, AOnceClipIsShownBeforeItsTimeMovesAndThenRestsOnItsLastFrame) {
  player.Play("attack");
  std::vector<float> shown;
  for (int i = 0; i < 6; ++i) {
    // A Once clip shows the frame of the time it had before the step and moves afterwards, so the
    // first 0.1 s step still shows frame 0. The fourth step starts from 0.3 s cut to 0.25 s; 0.25
    // × 40 is 10, held at the last index, 9.
    player.Update(0.1F);
    shown.push_back(shownFrame());
  }
  // Times 0, 0.1, 0.2 and then the end, 0.25, for ever: frames 0, 4, 8, 9 of 10.
  EXPECT_EQ(shown, (std::vector<float>{0, 4, 8, 9, 9, 9}));
  EXPECT_EQ(ShownFrame(player).y, 180) << "the pixel where the attack's frames begin";
  // Resting on the last frame still counts as playing. An unknown clip name, in contrast, clears
  // the flag.
  EXPECT_TRUE(player.IsPlaying());
  EXPECT_TRUE(player.IsTimeAtTheEndOfLoop());
  EXPECT_FLOAT_EQ(player.NormalizedTime(), 1);

  player.Play("attack");  // a finished Once clip starts again
  EXPECT_FLOAT_EQ(player.time, 0);
}

TEST_F(GPUSkinningPlayerTest, PlayRestartsOnlyWhatItIsAskedToAndStopsOnAnUnknownClip) {
  player.Update(0.5F);
  ASSERT_EQ(player.PlayingClipName(), "run");
  // Play with the name of the running loop changes nothing, so callers may repeat it each frame
  // without a jump back to the start.
  player.Play("run");
  EXPECT_FLOAT_EQ(player.time, 0.5F) << "the running loop goes on";
  player.Play("run", false, 0);
  EXPECT_FLOAT_EQ(player.time, 0) << "a time difference of 0 restarts it";
  EXPECT_FLOAT_EQ(player.timeDiff(), 0);
  // Time has to move away from 0 first, or the check after the forced Play would pass without a
  // restart.
  player.Update(0.2F);
  player.Play("run", true);
  EXPECT_FLOAT_EQ(player.time, 0);

  player.Update(0.3F);
  const float pose = shownFrame();
  player.Play("fly");
  EXPECT_FALSE(player.IsPlaying());
  EXPECT_EQ(player.PlayingClipName(), "run") << "it keeps its clip";
  // A stopped player ignores the time it is given, so Resume goes on from 0.3 s and not from 0.6
  // s.
  player.Update(0.3F);
  EXPECT_EQ(shownFrame(), pose) << "and stands on its pose";
  player.Resume();
  // 0.1 s is about three frames at 30 fps, enough to be sure of a different frame.
  player.Update(0.1F);
  EXPECT_NE(shownFrame(), pose);
}

TEST_F(GPUSkinningPlayerTest, EveryEventPassedOverFiresOnceInFrameOrderAlsoAcrossTheWrap) {
  ListenToEvents();
  // A step of no length still shows frame 0 for the first time, and so raises its event.
  player.Update(0);  // time 0, frame 0
  EXPECT_EQ(events, std::vector<int>{10});
  player.Update(0.25F);  // frame 7: passes 5 and 6
  EXPECT_EQ(events, (std::vector<int>{10, 11, 12}));
  // 1.15 × 30 is 34.5, cut to 34, which is frame 4 of the second loop. The step passes 8 to 29 and
  // then 0 to 4, so event 11 at frame 5 is not due yet.
  player.Update(0.9F);  // time 1.15, frame 4 after the wrap: 29 fires, frame 0 does not
  EXPECT_EQ(events, (std::vector<int>{10, 11, 12, 13}));
  player.Update(0.1F);  // frame 7
  EXPECT_EQ(events, (std::vector<int>{10, 11, 12, 13, 11, 12}));
  // 1.2583 × 30 is 37.75, still frame 7 of the loop. Events depend on a change of frame, not on
  // the number of updates.
  player.Update(1.0F / 120);  // the same frame
  EXPECT_EQ(events.size(), 6U);
}

TEST_F(GPUSkinningPlayerTest, AnEventFiresOncePerLoopAtThirtyAndAtFiveFramesASecond) {
  ListenToEvents();
  // Steps of 1/30 s visit each frame, while steps of 1/5 s jump six at a time and land beyond
  // frame 5. The counts must come out equal, so events are found by the range passed over and not
  // by the frame shown.
  for (const float step : {1.0F / 30, 1.0F / 5}) {
    // The forced restart puts both rounds at time 0 with frame 0 still to be raised. Clearing
    // afterwards drops the ids of the round before.
    player.Play("run", true);
    events.clear();
    // Rounding guards against a float quotient just under 90 or 15, which a plain cast would cut
    // by one step.
    const int steps = static_cast<int>(std::lround(3 / step));  // three loops
    for (int i = 0; i < steps; ++i) player.Update(step);
    EXPECT_EQ(std::count(events.begin(), events.end(), 13), 3) << "frame 29, at steps of " << step;
    EXPECT_EQ(std::count(events.begin(), events.end(), 11), 3) << "frame 5";
    EXPECT_EQ(std::count(events.begin(), events.end(), 10), 1) << "frame 0, on the first pass only";
  }
}

TEST_F(GPUSkinningPlayerTest, AHandlerThatChangesTheClipEndsTheStep) {
  player.AddAnimEventHandler([this](Ref<GPUSkinningPlayer>, int eventId) {
    events.push_back(eventId);
    // Play runs here in the middle of the step's walk over run's events. The walk has to notice
    // the change and stop, or event 12 would be raised for a clip that no longer plays.
    if (eventId == 11) player.Play("stand");
  });
  player.Update(0.25F);  // events 10 and 11 are due, and 12; 11 changes the clip
  EXPECT_EQ(events, (std::vector<int>{10, 11}));
  EXPECT_EQ(player.PlayingClipName(), "stand");
  EXPECT_FLOAT_EQ(player.time, 0) << "the new clip's time did not move";
  player.Update(0.1F);
  EXPECT_EQ(events, (std::vector<int>{10, 11})) << "stand has no events, and run's are left behind";
}

TEST_F(GPUSkinningPlayerTest, ACrossFadeBlendsFromTheFrameOfTheClipBeforeWithoutRaisingItsEventsAgain) {
  ListenToEvents();
  player.Update(0.25F);  // run at frame 7
  // After this, whatever is heard is a repeat, since run's events up to frame 7 have been raised
  // already.
  events.clear();
  player.CrossFade("stand", 0.5F);
  EXPECT_FLOAT_EQ(player.crossFadeTime, 0.5F);
  player.Update(0.1F);
  EXPECT_EQ(shownFrame(), 3) << "stand at 0.1 s";
  // x is the frame at which the previous clip was left, y its first pixel and z the blend. y is 0
  // because run is the first clip in the texture.
  const Vector4 fade = ShownCrossFade(player);
  EXPECT_EQ(fade.x, 7) << "run as it was left";
  EXPECT_EQ(fade.y, 0);
  EXPECT_FLOAT_EQ(fade.z, 0);
  EXPECT_EQ(player.meshRenderer()->sharedMaterial()->name, "ROOTOFF_BLENDON_CROSSFADEROOTOFF");
  EXPECT_TRUE(events.empty()) << "run's events up to frame 7 fired before";
  // The blend is the share of the fade that had passed when the frame was shown.
  player.Update(0.25F);
  // Before this step 0.1 s of the 0.5 s fade had passed, giving 0.2. The next step sees 0.35 s,
  // giving 0.7, and the one after it 0.85 s, which is past the end, so the plain variant returns.
  EXPECT_FLOAT_EQ(ShownCrossFade(player).z, 0.2F);
  player.Update(0.5F);
  EXPECT_FLOAT_EQ(ShownCrossFade(player).z, 0.7F);
  player.Update(0.1F);
  EXPECT_EQ(player.meshRenderer()->sharedMaterial()->name, "ROOTOFF_BLENDOFF") << "the fade is over";
}

TEST_F(GPUSkinningPlayerTest, TheVariantFollowsRootMotionAndBlending) {
  struct Case {
    bool rootMotion;
    std::string from, to;
    std::string expected;
  };
  // The first part of a name needs root motion switched on in the player and present in the clip
  // that plays now. The CROSSFADE part follows the previous clip's own flag alone: the last case
  // expects CROSSFADEROOTON although the player has root motion off.
  const Case cases[] = {
      {false, "", "run", "ROOTOFF_BLENDOFF"},
      {true, "", "attack", "ROOTON_BLENDOFF"},
      {true, "", "run", "ROOTOFF_BLENDOFF"},  // the clip has none
      {false, "", "attack", "ROOTOFF_BLENDOFF"},
      {true, "run", "attack", "ROOTON_BLENDON_CROSSFADEROOTOFF"},
      {true, "attack", "run", "ROOTOFF_BLENDON_CROSSFADEROOTON"},
      {false, "attack", "run", "ROOTOFF_BLENDON_CROSSFADEROOTON"},
  };
  for (const Case& c : cases) {
    const Handle<GPUSkinningPlayerMono> model = MakeModel(anim, material, -1);
    GPUSkinningPlayer& each = *model->Player();
    each.SetRootMotionEnabled(c.rootMotion);
    if (!c.from.empty()) {
      each.Play(c.from);
      each.Update(0.01F);
      each.CrossFade(c.to, 1);
    } else {
      each.Play(c.to);
    }
    each.Update(0.01F);
    const Ref<Material> shown = each.meshRenderer()->sharedMaterial();
    EXPECT_EQ(shown->name, c.expected) << c.from << " to " << c.to;
    for (const std::string& keyword : GPUSkinningPlayerResources::keywords) {
      // Exactly the keyword that matches the material's name may be on. A second one left enabled
      // could select another shader variant.
      EXPECT_EQ(shown->IsKeywordEnabled(keyword), keyword == c.expected);
    }
  }
}

TEST_F(GPUSkinningPlayerTest, RootMotionMovesAndTurnsTheModelOncePerNewFrame) {
  player.SetRootMotionEnabled(true);
  Transform& model = mono->transform();
  model.SetRotation(Quaternion::AngleAxis(90, {0, 1, 0}));  // forward is +x
  player.Play("attack");
  // The frame's delta is 0.5 along the forward axis and 10 degrees about y. The move uses the
  // heading from before the turn: straight along +x, and then 90 becomes 100 degrees.
  player.Update(0.01F);  // frame 0
  EXPECT_THAT(model.position(), IsNear(Vector3{0.5F, 0, 0}));
  EXPECT_NEAR(model.eulerAngles().y, 100, 1e-3);
  // At 0.01 s × 40 fps the clip is still on frame 0, whose delta has been applied. Applying it on
  // each update would tie the distance walked to the update rate.
  player.Update(0.01F);  // still frame 0
  EXPECT_THAT(model.position(), IsNear(Vector3{0.5F, 0, 0}));
  EXPECT_NE(player.meshRenderer()->propertyBlock().Find("_GPUSkinning_RootMotion"), nullptr);

  player.SetCullingMode(GPUSKinningCullingMode::CullCompletely);
  player.Update(0.1F);
  player.Update(0.1F);
  // The time goes on while the model is culled. These two steps show the times 0.02 and 0.12, and
  // 0.12 × 40 is 4.8, cut to 4.
  EXPECT_EQ(player.lastPlayingFrameIndex, 4);
  EXPECT_THAT(model.position(), IsNear(Vector3{0.5F, 0, 0})) << "culled completely: no root motion";
}

TEST_F(GPUSkinningPlayerTest, AnAttachPointFollowsItsBone) {
  // Just the exposed bone, Hand, gets an attach point; Root is not exposed.
  ASSERT_EQ(player.Joints().size(), 1U);
  const Handle<GPUSkinningPlayerJoint> hand = player.Joints().front();
  EXPECT_EQ(hand->sceneObject().name, "Hand");
  EXPECT_EQ(hand->boneIndex, 1);
  EXPECT_EQ(hand->boneGUID, "Hand-guid");
  EXPECT_EQ(hand->transform().parent().get(), &mono->transform());
  player.Update(0.2F);  // frame 6 of run, clip 0
  // In the fixture bone 1 stands at (frame, clip index, 0), so the position shows both which frame
  // and which clip the joint was read from.
  EXPECT_THAT(hand->transform().localPosition(), IsNear(Vector3{6, 0, 0}));
  player.Play("stand");
  player.Update(0.1F);  // frame 3, clip 2
  // The y of 2 proves that the joint switched to the matrices of stand, the third clip.
  EXPECT_THAT(hand->transform().localPosition(), IsNear(Vector3{3, 2, 0}));
}

TEST(GPUSkinningJointTest, AttachPointsOfATemplateAreReusedByBoneAndStaleOnesHandTheirChildrenToTheModel) {
  const Ref<GPUSkinningAnimation> anim = MakeAnimation({{"run", 1, 30, Wrap::Loop}});
  const Handle<SceneObject> object = SceneObject::Create("Model");
  const auto addPoint = [&](const std::string& guid) {
    const Handle<SceneObject> point = SceneObject::Create("Point", &object->transform());
    // 7 is a wrong bone index on purpose. Points are matched by guid, and Init must replace the
    // index with the bone's present one, 1.
    point->AddComponent<GPUSkinningPlayerJoint>()->Init(7, guid);
    return point;
  };
  const Handle<SceneObject> hand = addPoint("Hand-guid");
  // No bone has this guid, so Init is to remove the point but keep what hangs on it.
  const Handle<SceneObject> stale = addPoint("Tail-guid");
  const Handle<SceneObject> sword = SceneObject::Create("Sword", &stale->transform());
  sword->transform().SetLocalPosition({1, 2, 3});

  const Handle<GPUSkinningPlayerMono> mono = object->AddComponent<GPUSkinningPlayerMono>();
  // The points must be in place before Init, which is where existing ones are matched, reused or
  // removed.
  mono->Init(anim, New<Mesh>(), New<Material>(), RawTextureOf(*anim));
  ASSERT_EQ(mono->Player()->Joints().size(), 1U);
  EXPECT_EQ(mono->Player()->Joints().front()->sceneObject().name, "Point") << "reused";
  EXPECT_EQ(hand->GetComponent<GPUSkinningPlayerJoint>()->boneIndex, 1);
  // A handle turns false once its object is destroyed.
  EXPECT_FALSE(stale);
  EXPECT_EQ(sword->transform().parent().get(), &object->transform());
  // The sword's own offset of (1, 2, 3) is dropped, so it sits at the model's origin.
  EXPECT_THAT(sword->transform().localPosition(), IsNear(Vector3{}));
}

TEST_F(GPUSkinningPlayerTest, SpeedsScaleTheStepPerClipAndBackwardsPlayStaysInTheClip) {
  mono->SetMotionSpeed("run", 2);
  // RunFrames advances the clock but does not step the players. CustomUpdate then moves the player
  // by that frame's time, scaled by the clip's rate and by movieSpeedPercent.
  RunFrames();
  mono->CustomUpdate();
  EXPECT_DOUBLE_EQ(player.time, 2 * kFrameTime);
  player.Play("stand");
  RunFrames();
  mono->CustomUpdate();
  EXPECT_DOUBLE_EQ(player.time, kFrameTime) << "other clips keep rate 1";

  mono->movieSpeedPercent = 0;
  RunFrames();
  mono->CustomUpdate();
  EXPECT_DOUBLE_EQ(player.time, kFrameTime) << "0 freezes it";

  // The first step takes the time from one frame's length to minus two, so the loop spends its
  // steps below zero, where a plain remainder would give a negative frame.
  mono->movieSpeedPercent = -3;
  for (int i = 0; i < 20; ++i) {
    RunFrames();
    mono->CustomUpdate();
    EXPECT_GE(shownFrame(), 0);
    EXPECT_LE(shownFrame(), 29);
  }
  player.Play("attack");
  for (int i = 0; i < 5; ++i) {
    RunFrames();
    mono->CustomUpdate();
    EXPECT_EQ(shownFrame(), 0) << "a Once clip played backwards rests on its first frame";
  }
}

TEST_F(GPUSkinningPlayerTest, StaticUpdateStepsTheEnabledModelsOnly) {
  const Handle<GPUSkinningPlayerMono> other = MakeModel(anim, material);
  // A disabled component keeps its player, but the pass skips it and its time stays at 0.
  other->SetEnabled(false);
  RunFrames();
  GameStart::updateSkinningPlayers();  // the frame's pass, as the boot component runs it
  EXPECT_DOUBLE_EQ(player.time, kFrameTime);
  EXPECT_FLOAT_EQ(other->Player()->time, 0);

  // A handler that destroys a model stepped later in the same pass.
  other->SetEnabled(true);
  player.AddAnimEventHandler([&](Ref<GPUSkinningPlayer>, int) {
    // The handler stays registered and is called again in the later pass, when this handle is
    // already empty.
    if (other) other->sceneObject().DestroyNow();
  });
  // The forced restart makes frame 0 due again, so the pass is sure to raise an event and call the
  // handler.
  player.Play("run", true);
  RunFrames();
  GPUSkinningPlayerMono::StaticUpdate();
  EXPECT_FALSE(other);

  // A handler that destroys its own model, and with it the player that raised the event and the last resources.
  player.AddAnimEventHandler([&](Ref<GPUSkinningPlayer>, int) { mono->sceneObject().DestroyNow(); });
  player.Play("run", true);
  RunFrames();
  // The pass must keep the player alive until its step returns. From here on `player` refers to a
  // destroyed object, so the checks read just the handle and the manager.
  GPUSkinningPlayerMono::StaticUpdate();
  EXPECT_FALSE(mono);
  EXPECT_TRUE(GPUSkinningPlayerMono::playerManager().items.empty());
}

TEST_F(GPUSkinningPlayerTest, AFailingHandlerStopsItsOwnModelOnly) {
  const Handle<GPUSkinningPlayerMono> other = MakeModel(anim, material);
  player.AddAnimEventHandler([](Ref<GPUSkinningPlayer>, int) { throw Error("the handler broke"); });
  LogCapture log;
  RunFrames();
  // The failing model is stepped first. The exception has to be caught and logged for that one
  // model, or it would leave the loop before `other` had moved.
  GPUSkinningPlayerMono::StaticUpdate();
  EXPECT_EQ(log.Count("the handler broke"), 1);
  EXPECT_DOUBLE_EQ(other->Player()->time, kFrameTime);
}

TEST_F(GPUSkinningPlayerTest, AnInvisibleModelShowsItsPresentFrameWhenItComesIntoView) {
  player.SetCullingMode(GPUSKinningCullingMode::CullUpdateTransforms);
  player.SetVisible(true);
  player.Update(0.1F);
  EXPECT_EQ(shownFrame(), 3);
  player.SetVisible(false);
  player.Update(0.2F);
  EXPECT_EQ(shownFrame(), 3) << "nothing is written out of view";
  // Becoming visible writes the frame by itself, with no update in between. The time went on while
  // hidden: 0.3 × 30 is frame 9.
  player.SetVisible(true);
  EXPECT_EQ(shownFrame(), 9) << "the frame it stands on now";
}

TEST(GPUSkinningResourcesTest, ModelsOfOneAnimationAndMaterialShareResourcesUntilTheLastGoes) {
  const Ref<GPUSkinningAnimation> anim =
      MakeAnimation({{"a", 1, 10, Wrap::Loop}, {"b", 1, 10, Wrap::Loop}, {"c", 1, 10, Wrap::Loop}});
  const Ref<Material> material = New<Material>();
  GPUSkinningPlayerMonoManager& manager = GPUSkinningPlayerMono::playerManager();
  const Handle<GPUSkinningPlayerMono> first = MakeModel(anim, material, 7);
  const Handle<GPUSkinningPlayerMono> second = MakeModel(anim, material);
  const Handle<GPUSkinningPlayerMono> otherMaterial = MakeModel(anim, New<Material>());
  EXPECT_EQ(first->Player()->PlayingClipName(), "c") << "a default clip past the end plays the last";
  EXPECT_EQ(second->Player()->PlayingClipName(), "a");

  // Three models need two entries, because the key is the pair of animation and material.
  ASSERT_EQ(manager.items.size(), 2U);
  // Holding this reference keeps the object itself alive after its last player has gone, so that
  // its released contents can be checked below.
  const Ref<GPUSkinningPlayerResources> shared = first->Player()->res;
  EXPECT_EQ(second->Player()->res, shared);
  EXPECT_NE(otherMaterial->Player()->res, shared);
  EXPECT_EQ(shared->players.size(), 2U);
  EXPECT_EQ(shared->cullingBounds.size, 2);
  // One material for each variant: two without blending, and two times two for the root motion of
  // the new and the previous clip.
  EXPECT_EQ(shared->mtrls.size(), 6U);
  ASSERT_TRUE(shared->texture);
  EXPECT_EQ(shared->texture->name, "GPUSkinningTextureMatrix");
  EXPECT_EQ(first->Player()->meshRenderer()->sharedMaterial(), second->Player()->meshRenderer()->sharedMaterial());

  first->sceneObject().DestroyNow();
  EXPECT_EQ(manager.items.size(), 2U);
  EXPECT_EQ(shared->players.size(), 1U);
  EXPECT_TRUE(shared->texture);
  second->sceneObject().DestroyNow();
  EXPECT_EQ(manager.items.size(), 1U);
  // Texture and materials are freed when the last player leaves, even though `shared` still refers
  // to the resources.
  EXPECT_FALSE(shared->texture);
  EXPECT_TRUE(shared->mtrls.empty());
  otherMaterial->sceneObject().DestroyNow();
  EXPECT_TRUE(manager.items.empty());
}

TEST(GPUSkinningResourcesTest, MissingAssetsOrBadTextureBytesLeaveAModelThatNeverDraws) {
  const Ref<GPUSkinningAnimation> anim = MakeAnimation({{"a", 1, 10, Wrap::Loop}});
  const Handle<GPUSkinningPlayerMono> bare = SceneObject::Create("Bare")->AddComponent<GPUSkinningPlayerMono>();
  bare->Init(anim, New<Mesh>(), nullptr, RawTextureOf(*anim));
  EXPECT_FALSE(bare->Player()) << "no material: no player";

  LogCapture log;
  const Handle<GPUSkinningPlayerMono> broken = SceneObject::Create("Broken")->AddComponent<GPUSkinningPlayerMono>();
  // The clip needs 10 frames × 6 pixels, rounded up to 8 rows of 8, or 512 bytes. The 8 spare
  // bytes make 520, and a wrong size is refused. The player exists but has no resources, and no
  // entry stays in the manager.
  broken->Init(anim, New<Mesh>(), New<Material>(), RawTextureOf(*anim, 8));
  ASSERT_TRUE(broken->Player());
  EXPECT_FALSE(broken->Player()->res);
  EXPECT_EQ(log.Count("Soldier"), 1) << log.text();
  EXPECT_TRUE(GPUSkinningPlayerMono::playerManager().items.empty());
  // Without resources Play and Update must be harmless calls that change nothing and write
  // nothing.
  broken->Player()->Play("a");
  broken->Player()->Update(0.5F);
  EXPECT_FALSE(broken->Player()->IsPlaying());
  EXPECT_EQ(broken->Player()->meshRenderer()->propertyBlock().Find("_GPUSkinning_FrameIndex_PixelSegmentation"),
            nullptr);
}

TEST(GPUSkinningResourcesTest, TheMainCameraSeesModelsAndTheirDistancePicksTheirMesh) {
  const Handle<Camera> camera = MakePixelCamera(64, 48);
  camera->sceneObject().tag = "MainCamera";
  const Ref<GPUSkinningAnimation> anim = MakeAnimation({{"a", 1, 10, Wrap::Loop}});
  // There are two distances but one lower mesh. At 15 and at 60 the same mesh is therefore
  // expected, while the unseen model keeps its own mesh although it is far away.
  anim->lodDistances = {10, 20};
  const Ref<Mesh> lower = New<Mesh>();
  anim->lodMeshes = {lower};
  const Ref<Material> material = New<Material>();
  struct Case {
    Vector3 at;
    bool visible;
    bool lowerMesh;
  };
  const Case cases[] = {
      {{0, 0, 5}, true, false}, {{0, 0, 15}, true, true}, {{0, 0, 60}, true, true}, {{100, 0, 5}, false, false}};
  std::vector<Handle<GPUSkinningPlayerMono>> models;
  for (const Case& c : cases) models.push_back(MakeModel(anim, material, 0, c.at));
  RunFrames();
  for (size_t i = 0; i < models.size(); ++i) {
    const GPUSkinningPlayer& player = *models[i]->Player();
    const Ref<Mesh> shown = models[i]->GetComponent<MeshHolder>()->sharedMesh;
    EXPECT_EQ(player.Visible(), cases[i].visible) << i;
    EXPECT_EQ(shown == lower, cases[i].lowerMesh) << i;
    // No update pass has run yet, so a frame found on the renderer can only come from the model
    // becoming visible.
    EXPECT_EQ(player.meshRenderer()->propertyBlock().Find("_GPUSkinning_FrameIndex_PixelSegmentation") != nullptr,
              cases[i].visible)
        << "a model that comes into view shows its frame at once";
  }

  // The switch changes the mesh at once, without waiting for a frame, and going back uses the
  // distance already known.
  models[1]->Player()->SetLODEnabled(false);
  EXPECT_NE(models[1]->GetComponent<MeshHolder>()->sharedMesh, lower);
  models[1]->Player()->SetLODEnabled(true);
  EXPECT_EQ(models[1]->GetComponent<MeshHolder>()->sharedMesh, lower);

  // The unseen model walks into view, the near one out of it.
  models[3]->transform().SetPosition({0, 0, 5});
  models[0]->transform().SetPosition({-100, 0, 5});
  RunFrames();
  GPUSkinningPlayerMono::StaticUpdate();
  RunFrames();
  EXPECT_TRUE(models[3]->Player()->Visible());
  EXPECT_FALSE(models[0]->Player()->Visible());
}

TEST(GPUSkinningListTest, BetterListGrowsByItsStepAndForgivesBadIndexes) {
  GPUSkinningBetterList<int> list(3);
  // Pop and Peek on an empty list answer the default value, here 0, and leave it empty.
  EXPECT_EQ(list.Pop(), 0);
  EXPECT_EQ(list.Peek(), 0);
  list.Add(1);
  EXPECT_EQ(list.capacity(), 3);
  // The fourth item does not fit into 3 slots, so the list grows by its step to 6, not to double.
  for (int i = 2; i <= 4; ++i) list.Add(i);
  EXPECT_EQ(list.capacity(), 6);
  const std::vector<int> more{5, 6, 7, 8};
  list.AddRange(more);
  EXPECT_EQ(list.capacity(), 9) << "max(6 + 3, 4 + 4)";
  // -1 and 8 lie outside the eight items and are ignored. Index 0 removes the first item and
  // shifts the rest down.
  list.RemoveAt(-1);
  list.RemoveAt(8);
  list.RemoveAt(0);
  EXPECT_EQ(std::vector<int>(list.buffer.get(), list.buffer.get() + list.size),
            (std::vector<int>{2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(list.buffer[7], 0) << "the freed slot is cleared";
  EXPECT_EQ(list.Pop(), 8);
  EXPECT_EQ(list.Peek(), 7);
  list.Clear();
  // Clear keeps the buffer for reuse; Release gives it up.
  EXPECT_EQ(list.capacity(), 9);
  list.Release();
  EXPECT_EQ(list.capacity(), 0);
  list.AddRange(more);
  EXPECT_EQ(list.capacity(), 4) << "max(3, 4) for an empty list";
  // A step of 0 is raised to 1, since the list could not grow by nothing.
  EXPECT_EQ(GPUSkinningBetterList<int>(0).bufferIncrement, 1);

  GPUSkinningCycleList<int> cycle;
  EXPECT_EQ(cycle.Peek(), 0);
  const std::vector<int> items{4, 5};
  cycle.Set(items);
  std::vector<int> seen;
  for (int i = 0; i < 5; ++i, cycle.Next()) seen.push_back(cycle.Peek());
  EXPECT_EQ(seen, (std::vector<int>{4, 5, 4, 5, 4}));
}

TEST(GPUSkinningUtilTest, BonePathsTreesAndDigests) {
  const Ref<GPUSkinningAnimation> anim = MakeAnimation({});
  const Ref<GPUSkinningBone> tip = New<GPUSkinningBone>();
  tip->name = "Tip";
  tip->parentBoneIndex = 1;
  anim->bones.push_back(tip);
  anim->bones[1]->childrenBonesIndices = {2};
  EXPECT_EQ(GPUSkinningUtil::BoneHierarchyPath(anim.get(), 2), "Root/Hand/Tip");
  EXPECT_EQ(GPUSkinningUtil::BoneHierarchyPath(anim.get(), 3), std::nullopt);
  EXPECT_EQ(GPUSkinningUtil::BonesHierarchyTree(anim.get()), "Root\n    Hand\n        Tip\n");
  // The bone is now its own parent. With three bones the walk stops after four names, so damaged
  // data cannot hang it.
  anim->bones[2]->parentBoneIndex = 2;  // a loop ends
  EXPECT_EQ(GPUSkinningUtil::BoneHierarchyPath(anim.get(), 2), "Tip/Tip/Tip/Tip");
  EXPECT_EQ(GPUSkinningUtil::MD5("abc"), "900150983cd24fb0d6963f7d28e17f72");

  GPUSkinningBone bone;
  bone.bindpose = Matrix4::Compose({1, 2, 3}, {}, {1, 1, 1});
  EXPECT_THAT(bone.BindposeInv().TransformPoint({1, 2, 3}), IsNear(Vector3{}));
  // The inverse is computed on the first call and kept. A bindpose must be set before that call,
  // since a later change has no effect.
  bone.bindpose = Matrix4();
  EXPECT_THAT(bone.BindposeInv().TransformPoint({1, 2, 3}), IsNear(Vector3{})) << "cached";

  GPUSkinningAnimEvent early, late;
  late.frameIndex = 5;
  // A later frame compares as smaller, which sorts events from last to first. Equal frames answer
  // 1, not 0.
  EXPECT_EQ(late.CompareTo(early), -1);
  EXPECT_EQ(early.CompareTo(late), 1);
  EXPECT_EQ(early.CompareTo(early), 1);
}

}  // namespace
}  // namespace motte::test

namespace motte::test {
namespace {

TEST(GPUSkinningScriptTest, ScriptsPlayListenAndReadTheBakedData) {
  Script script;
  const Ref<GPUSkinningAnimation> anim =
      MakeAnimation({{"run", 1, 30, Wrap::Loop, false, {{2, 7}}}, {"attack", 0.5F, 30, Wrap::Once}});
  script.Set("anim", anim);
  script.Set("mesh", New<Mesh>());
  script.Set("material", New<Material>());
  script.Set("bytes", RawTextureOf(*anim));
  script.Set("model", SceneObject::Create("Model"));
  // Lists count from 1 in scripts, so clips[2] is attack and frames[3] is frame 2, but matrix
  // entries count from 0 to 15. Entry 12 is the x of the translation: bone 1 stands at x = 2,
  // which moves the point (1, 0, 0) to x = 3. Setting NormalizedTime to 2 reads back as 1 because
  // it is clamped.
  script.Run(R"(
    local mono = model:AddComponent(GPUSkinningPlayerMono)
    expect(mono.Player, nil)
    mono:Init(anim, mesh, material, bytes)
    local player = mono.Player
    expect(player.PlayingClipName, "run")
    expect(player.WrapMode, GPUSkinningWrapMode.Loop)
    player.CullingMode = GPUSKinningCullingMode.AlwaysAnimate
    local heard = {}
    player.onAnimEvent = function(from, id) heard[#heard + 1] = id end
    player:Update(0.1)
    expect(heard[1], 7)
    player:Play("attack")
    expect(player.IsPlaying, true)
    player.NormalizedTime = 2
    expect(player.NormalizedTime, 1)
    expect(player.IsTimeAtTheEndOfLoop, true)
    player:Play("fly")
    expect(player.IsPlaying, false)
    mono:SetMotionSpeed("attack", 2)
    expect(anim.clips[2].events[1], nil)
    expect(anim.clips[1].events[1].frameIndex, 2)
    local hand = anim.clips[1].frames[3].matrices[2]  -- bone 1 in frame 2 stands at (2, 0, 0)
    expect(hand[12], 2)
    expect(hand:MultiplyPoint(Host.Vector3(1, 0, 0)).x, 3)
    expect(anim.bones[2]:BindposeInv()[15], 1)
    fails("entries 0 to 15", function() return hand[16] end)
    expect(GPUSkinningUtil.BoneHierarchyPath(anim, 1), "Root/Hand")
    expect(GPUSkinningUtil.MD5("abc"), "900150983cd24fb0d6963f7d28e17f72")
    expect(GPUSkinningPlayerResources.keywords[4], "ROOTOFF_BLENDOFF")
    expect(#GPUSkinningPlayerMono.playerManager.items, 1)
    fails("expected a number", player.Update, player, "soon")
  )");
}

}  // namespace
}  // namespace motte::test
