/*
 * Checks the helpers that play a clip on real time and restart particles, with the game's clock
 * stopped at first. PlayUnscaleAnimation poses the figure frame by frame from its default clip,
 * switches the particles below it to unscaled time, and reports completion once at the end. It
 * needs a SniperGameManager in the scene.
 */
#include "host/anim/Animation.h"
#include "host/anim/AnimationClip.h"
#include "host/particles/ParticleMain.h"
#include "host/particles/ParticleSystem.h"
#include "host/scene/Clock.h"
#include "host/scene/SceneObject.h"
#include "sniper/helpers/ExtendFunction.h"
#include "sniper/scene/SniperGameManager.h"
#include "support/Testing.h"

namespace motte::test {
namespace {

using F = ExtendFunction;

/// A figure whose default clip moves its arm from 0 to 10 along x over a second, with sparks on the arm; the game's
/// time stands still.
class RealTimePlaybackTest : public Test {
 protected:
  RealTimePlaybackTest() {
    // The curve names its target "Arm" relative to the figure, so the arm must be a child of it.
    arm->transform().SetParent(figure->transform());
    sparks = arm->AddComponent<ParticleSystem>();
    const Ref<AnimationClip> clip = New<AnimationClip>();
    clip->name = "Wave";
    clip->AddCurve({{"Arm", CurveBinding::Kind::Position, "", ""}, Interpolation::Linear, {0, 1}, {0, 0, 0, 10, 0, 0}});
    animation = figure->AddComponent<Animation>();
    // The clip must not start by itself, or a moving arm would prove nothing about the helper.
    animation->playAutomatically = false;
    animation->AddClip(clip, "Wave");
    animation->clip = clip;
    SceneObject::Create("Sniper")->AddComponent<SniperGameManager>();
    Clock::SetTimeScale(0);
  }
  float armX() const { return arm->transform().localPosition().x; }

  Handle<SceneObject> figure = SceneObject::Create("Figure");
  Handle<SceneObject> arm = SceneObject::Create("Arm");
  Handle<ParticleSystem> sparks;
  Handle<Animation> animation;
  int completions = 0;
};

TEST_F(RealTimePlaybackTest, TheDefaultClipIsPosedThroughItsLengthOnRealTime) {
  F::PlayUnscaleAnimation(figure, [this] { ++completions; });
  EXPECT_TRUE(sparks->main()->useUnscaledTime);
  RunSeconds(0.5);
  // The arm moves 10 units a second, so the tolerance of 0.7 allows for 0.07 seconds of frame
  // steps.
  EXPECT_NEAR(armX(), 5, 0.7F);
  EXPECT_FALSE(animation->isPlaying()) << "sampled, never played";
  EXPECT_EQ(completions, 0);
  // This brings the total to 1.1 seconds, just past the end of the clip. The longer wait after it
  // shows that completion is not reported again.
  RunSeconds(0.6);
  EXPECT_EQ(completions, 1);
  RunSeconds(1);
  EXPECT_EQ(completions, 1);
}

TEST_F(RealTimePlaybackTest, ThePlaybackEndsWithItsFigureAndNeedsItsClip) {
  F::PlayUnscaleAnimation(figure, [this] { ++completions; });
  RunSeconds(0.25);
  // The figure goes a quarter of the way through, and the callback must then never be called.
  figure->Destroy();
  RunSeconds(1);
  EXPECT_EQ(completions, 0);

  const Handle<SceneObject> other = SceneObject::Create("Other");
  // This Animation has no clip, so the playback ends with a log entry and without completion.
  other->AddComponent<Animation>();
  const LogCapture log;
  F::PlayUnscaleAnimation(other, [this] { ++completions; });
  RunSeconds(0.25);
  EXPECT_EQ(log.Count("can't get clip ->  from animation -> Other"), 1);
  EXPECT_EQ(completions, 0);

  SniperGameManager::Instance->sceneObject().DestroyNow();
  // Unlike the missing clip, a missing manager is an error thrown to the caller.
  EXPECT_THAT([&] { F::PlayUnscaleAnimation(other, nullptr); }, FailsWith("no SniperGameManager"));
}

TEST_F(RealTimePlaybackTest, AParticleSystemIsRestartedAndPlayed) {
  // Stopping and clearing first means that particles counted later can only come from
  // PlayParticle.
  sparks->Stop();
  sparks->Clear();
  // Nothing in this test puts the sparks on unscaled time, so the clock has to run for them to be
  // emitted.
  Clock::SetTimeScale(1);
  F::PlayParticle(figure->transform());
  RunSeconds(0.5);
  EXPECT_GT(sparks->particleCount(), 0);
}

}  // namespace
}  // namespace motte::test
