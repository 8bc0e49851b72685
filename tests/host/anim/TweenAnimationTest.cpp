/*
 * Drives a tween component through simulated frames and checks what it writes to its object: a
 * position, or the colour of a sprite. Values set right after the component is added still count,
 * because it starts in a later frame. Completions are counted through a callback into the fixture.
 */
#include "host/anim/TweenAnimation.h"
#include "host/render/SpriteRenderer.h"
#include "host/scene/SceneObject.h"
#include "host/scene/Scenes.h"
#include "host/scene/Transform.h"
#include "support/Frames.h"
#include "support/Testing.h"

namespace motte::test {
namespace {

class TweenAnimationTest : public Test {
 protected:
  ~TweenAnimationTest() override { Scenes::DestroyAll(); }

  Handle<TweenAnimation> Make(TweenAnimationType type, bool autoPlay = true) {
    const Handle<TweenAnimation> tween = object->AddComponent<TweenAnimation>();
    tween->animationType = type;
    tween->easeType = Ease::Linear;
    tween->autoPlay = autoPlay;
    // The tween may hold this: the fixture's destructor destroys the scene objects before the
    // counter goes.
    tween->onComplete = [this] { ++completions; };
    return tween;
  }

  Handle<SceneObject> object = SceneObject::Create("Soldier");
  int completions = 0;
};

TEST_F(TweenAnimationTest, PlaysOnItsOwnToAnOffsetAndCallsBackOnce) {
  object->transform().SetPosition({1, 0, 0});
  const auto tween = Make(TweenAnimationType::Move);
  tween->endValueV3 = {0, 0, 2};
  tween->isRelative = true;
  RunFrames();
  RunSeconds(0.5);
  // Halfway to an offset of 2, with slack for the frame steps.
  EXPECT_NEAR(object->transform().position().z, 1, 0.07F);
  EXPECT_NEAR(object->transform().position().x, 1, 1e-5F);
  RunSeconds(1);
  // The extra parentheses keep the commas in the braces from splitting the macro's arguments.
  EXPECT_EQ(object->transform().position(), (Vector3{1, 0, 2}));
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(tween->isPlaying());
}

TEST_F(TweenAnimationTest, RestartsFromWhereTheObjectStandsTowardsANewEnd) {
  const auto tween = Make(TweenAnimationType::Move, false);
  tween->isRelative = true;
  tween->duration = 0.5F;
  RunFrames();
  EXPECT_FALSE(tween->tween());

  // A knock-back: -(forward) × distance, eased out.
  object->transform().SetPosition({3, 0, 3});
  object->transform().LookAt({3, 0, 10});
  tween->SetEase(Ease::OutCirc);
  tween->ChangeEndValue(-object->transform().forward() * 2, true);
  RunSeconds(0.25);
  const float halfway = object->transform().position().z;
  // At half time OutCirc is at sqrt(0.75) = 0.866, so z is about 3 - 1.73 = 1.27.
  EXPECT_GT(halfway, 1.1F);
  EXPECT_LT(halfway, 2.5F);
  tween->Pause();
  RunSeconds(1);
  EXPECT_EQ(object->transform().position().z, halfway);
  tween->Play();
  RunSeconds(1);
  EXPECT_NEAR(object->transform().position().z, 1, 1e-5F);
  EXPECT_EQ(completions, 1);

  // Again, from the new place.
  tween->Restart();
  // The offset of -2 is added anew to the present z of 1, giving -1.
  RunSeconds(1);
  EXPECT_NEAR(object->transform().position().z, -1, 1e-5F);
  EXPECT_EQ(completions, 2);
}

TEST_F(TweenAnimationTest, FadesASpriteAndEndsWithItsComponent) {
  const auto sprite = object->AddComponent<SpriteRenderer>();
  sprite->color = {1, 0.5F, 0, 1};
  const auto tween = Make(TweenAnimationType::Fade);
  tween->endValueFloat = 0;
  RunFrames();
  RunSeconds(0.5);
  EXPECT_NEAR(sprite->color.a, 0.5F, 0.07F);
  EXPECT_EQ(sprite->color.g, 0.5F);

  // Held here so that the tween can still be asked after its component is gone.
  const Ref<Tween> running = tween->tween();
  tween->DestroyNow();
  EXPECT_FALSE(running->isActive());
  RunSeconds(1);
  EXPECT_GT(sprite->color.a, 0.3F);
  // An interrupted tween does not count as completed.
  EXPECT_EQ(completions, 0);
}

}  // namespace
}  // namespace motte::test
