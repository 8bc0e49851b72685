/*
 * Presses keys on a model driven by TestPlayControl and checks the clip, shader values and speed
 * that follow. The fixture fills in the player's and the motions' fields before it adds the rig.
 * Step pairs each frame with the static skinning pass, and Press runs three such steps so that a
 * key goes down and up. Results are read from the player and from its renderer's property block.
 */
#include "host/input/Input.h"
#include "siege/motion/TestPlayControl.h"
#include "siege/skinning/SkinningFixture.h"

namespace motte::test {
namespace {

using Wrap = GPUSkinningWrapMode;

/// A model with a dissolve factor and a playback speed among its motions, driven by the rig.
class TestPlayControlTest : public Test {
 protected:
  TestPlayControlTest() {
    material->SetFloat("_DissolveFactor", 0.5F);
    // The attack carries event 1 at frame 3 and event 2 at frame 5, which at 30 frames a second is
    // 0.1 s and about 0.167 s.
    mono->anim = MakeAnimation({{"stand", 1, 30, Wrap::Loop},
                                {"run", 1, 30, Wrap::Loop},
                                {"attack", 1, 30, Wrap::Once, false, {{3, 1}, {5, 2}}}});
    mono->mesh = New<Mesh>();
    mono->mtrl = material;
    mono->textureRawData = RawTextureOf(*mono->anim);
    motion->shaderMotionProtertys = {"_DissolveFactor", "movieSpeedPercent"};
    motion->shaderMotionProtertyTypes = {ShaderPropertyType::Float, ShaderPropertyType::Float};
    rig = model->AddComponent<TestPlayControl>();
    // Uses the player before any frame has run, so it must exist as soon as the rig is added.
    player().SetCullingMode(GPUSKinningCullingMode::AlwaysAnimate);
    Step();
  }

  GPUSkinningPlayer& player() const { return *mono->Player(); }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      RunFrames();
      GPUSkinningPlayerMono::StaticUpdate();
    }
  }
  /// Presses the key, and runs the frames in which it goes down and up.
  void Press(char key) {
    Input::Press(KeyCode{key});
    Step(3);
  }
  const ShaderValues& shown() const { return player().meshRenderer()->propertyBlock(); }

  Ref<Material> material = New<Material>();
  // Declared ahead of the components, because their initialisers add them to this object.
  Handle<SceneObject> model = SceneObject::Create("Model");
  Handle<GPUSkinningPlayerMono> mono = model->AddComponent<GPUSkinningPlayerMono>();
  Handle<ShaderMotionControl> motion = model->AddComponent<ShaderMotionControl>();
  Handle<TestPlayControl> rig;
};

TEST_F(TestPlayControlTest, KeysPlayClipsAndSetTheModelsValues) {
  ASSERT_TRUE(mono->Player());
  EXPECT_TRUE(player().isAlwayUpdateMaterialProperty);
  EXPECT_EQ(player().PlayingClipName(), "stand");

  Press('s');
  EXPECT_EQ(player().PlayingClipName(), "run");
  const Color color = shown().GetColor("_Color");
  for (const float channel : {color.r, color.g, color.b}) {
    EXPECT_GE(channel, 0.1F);
    EXPECT_LT(channel, 0.9F);
  }

  Press('d');
  EXPECT_EQ(player().PlayingClipName(), "attack");
  // D switches the light flag as well as playing the attack: the first press gives 0, the second
  // 1.
  EXPECT_EQ(shown().GetFloat("_IsReceiveLight"), 0);
  Press('d');
  EXPECT_EQ(shown().GetFloat("_IsReceiveLight"), 1);

  Press('a');
  EXPECT_EQ(player().PlayingClipName(), "stand");
  Press('f');
  Press('f');
  // The second press applies 0.2 and leaves 0.3 behind for the next one.
  EXPECT_FLOAT_EQ(rig->test, 0.3F);
  Press('s');
  const float before = player().time;
  Step();
  EXPECT_NEAR(player().time - before, 0.2 * kFrameTime, 1e-6) << "the second F set run's speed to 0.2";
}

TEST_F(TestPlayControlTest, EventOneReturnsToStandAndEveryEventIsLogged) {
  LogCapture log;
  Press('e');
  Step(4);  // frame 3 of the attack comes at 0.1 s
  EXPECT_EQ(player().PlayingClipName(), "stand");
  EXPECT_EQ(log.Count("  1"), 1) << log.text();
  // Press and Step together run 7 frames, about 0.219 s, which would be enough to reach event 2 if
  // the attack had gone on.
  EXPECT_EQ(log.Count("  2"), 0) << "the attack ended before its second event";
}

TEST_F(TestPlayControlTest, JMovesTheMotionsOutAndInAgainAndTheSpeedIsThePlayers) {
  Press('j');
  EXPECT_FALSE(rig->_isMotionIn);
  // Long enough for the motions to finish, so the checks compare end values. Nothing here calls
  // UpdateMotion; the model's own components step it.
  RunSeconds(1.1);
  // The rig writes its block, which the player pushes every frame.
  GPUSkinningPlayerMono::StaticUpdate();
  EXPECT_FLOAT_EQ(shown().GetFloat("_DissolveFactor"), 0);
  EXPECT_FLOAT_EQ(mono->movieSpeedPercent, 2.35F);
  Press('j');
  RunSeconds(1.1);
  GPUSkinningPlayerMono::StaticUpdate();
  EXPECT_FLOAT_EQ(shown().GetFloat("_DissolveFactor"), 1);
  EXPECT_FLOAT_EQ(mono->movieSpeedPercent, 10);
}

}  // namespace
}  // namespace motte::test
