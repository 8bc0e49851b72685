/*
 * Exercises two camera effects, a fading interference and a spreading ripple, mostly by drawing
 * into a small texture and counting the pixels that differ from the grey background. The fixture
 * builds a camera with the effect disabled. A test then calls Interfere or Wave, which enables the
 * effect and notes its start time, lets time run and draws. A draw made after that time is over
 * passes the image through and leaves the effect disabled. Tests that stop the clock set its scale
 * back to 1, as the clock is shared.
 */
#include "host/render/Drawing.h"
#include "host/render/SpriteRenderer.h"
#include "host/scene/Clock.h"
#include "host/scene/SceneObject.h"
#include "support/Pixels.h"
#include "support/Script.h"
#include "worldmap/city/scenefx/TvInterfereEffect.h"
#include "worldmap/city/scenefx/WaterWaveEffect.h"

namespace motte::test {
namespace {

class ScreenEffectsTest : public Test {
 protected:
  /// A camera that draws a 32 by 32 picture of flat grey into its own texture, with the effect on it; made as a scene
  /// makes it, with its settings before it starts.
  template <class Effect>
  Handle<Effect> MakeEffect(std::string_view shaderName) {
    // One pixel covers one unit and the picture spans -16 to 16 on both axes; the ripple test
    // relies on this when it turns world points into screen shares.
    camera = MakePixelCamera(32, 32);
    camera->backgroundColor = {0.5F, 0.5F, 0.5F, 1};
    camera->targetTexture = New<RenderTexture>(32, 32);
    // The object sleeps while the component is added and set up, so the shader is already in place
    // when activation builds the effect's material.
    camera->sceneObject().SetActive(false);
    const auto effect = camera->sceneObject().template AddComponent<Effect>();
    if (!shaderName.empty()) effect->shader = Shader::Find(shaderName);
    // Disabled before the object wakes, so nothing is drawn until a test calls the effect; the
    // material is built all the same.
    effect->SetEnabled(false);
    camera->sceneObject().SetActive(true);
    return effect;
  }
  Image Render() const {
    camera->Render();
    return camera->targetTexture->ReadPixels();
  }
  // Pixels that are no longer the background grey; 0 means the picture came through untouched.
  static int Changed(const Image& image) { return image.width() * image.height() - CountPixels(image, kGrey); }

  static constexpr Color kGrey{0.5F, 0.5F, 0.5F, 1};
  Handle<Camera> camera;
};

TEST_F(ScreenEffectsTest, TheInterferenceFadesInHoldsAndFadesOut) {
  struct Case {
    float elapsed, lifeTime, smoothTime, gain;
  };
  // The gain is the smaller of elapsed / smoothTime and (lifeTime - elapsed) / smoothTime, capped
  // at 1. At 4.75 of 5 with fades of 0.5 that is 0.25 / 0.5 = 0.5.
  for (const Case& each : std::vector<Case>{{0.25F, 5, 0.5F, 0.5F},
                                            {0.5F, 5, 0.5F, 1},
                                            {2, 5, 0.5F, 1},
                                            {4.5F, 5, 0.5F, 1},
                                            {4.75F, 5, 0.5F, 0.5F},
                                            // Shorter than two fades: it turns half-way and never reaches 1.
                                            {0.2F, 0.8F, 0.5F, 0.4F},
                                            {0.4F, 0.8F, 0.5F, 0.8F},
                                            {0.6F, 0.8F, 0.5F, 0.4F},
                                            // No fade at all: full strength throughout.
                                            {0, 1, 0, 1},
                                            {1, 1, 0, 1}}) {
    EXPECT_NEAR(TvInterfereEffect::GainAt(each.elapsed, each.lifeTime, each.smoothTime), each.gain, 1e-5F)
        << each.elapsed << " of " << each.lifeTime << " with fades of " << each.smoothTime;
  }
}

TEST_F(ScreenEffectsTest, AnInterferenceDrawsUntilItsTimeIsOverAndThenEndsItself) {
  const auto effect = MakeEffect<TvInterfereEffect>("Effects/TvInterfere");
  ASSERT_TRUE(effect->effectMaterial());
  EXPECT_EQ(effect->effectMaterial()->shader(), Shader::Find("Effects/TvInterfere"));
  // Disabled, it leaves the image alone.
  EXPECT_EQ(Changed(Render()), 0);

  effect->effectLifeTime = 1;
  effect->smoothTime = 0.25F;
  effect->Interfere();
  EXPECT_EQ(effect->_effectStartTime, Clock::unscaledTime());
  // Half of the 0.25 s fade-in has passed: 0.125 / 0.25 = 0.5.
  RunSeconds(0.125);
  EXPECT_GT(Changed(Render()), 0);
  EXPECT_NEAR(effect->_gain, 0.5F, 1e-5F);
  EXPECT_EQ(effect->effectMaterial()->GetFloat("_Gain"), effect->_gain);
  // Now 0.625 s in, between the end of the fade-in at 0.25 and the start of the fade-out at 1 -
  // 0.25 = 0.75, so the gain is full.
  RunSeconds(0.5);
  Render();
  EXPECT_EQ(effect->_gain, 1);
  // A new call starts it from its beginning.
  effect->Interfere();
  // Counted from the second call, 0.0625 / 0.25 = 0.25; counted from the first it would still be
  // 1.
  RunSeconds(0.0625);
  Render();
  EXPECT_NEAR(effect->_gain, 0.25F, 1e-5F);
  // On unscaled time.
  Clock::SetTimeScale(0);
  // The scale is 0, yet 1.0625 s of real time exceed the life of 1 s, so the next draw ends the
  // effect.
  RunSeconds(1);
  Clock::SetTimeScale(1);
  EXPECT_EQ(Changed(Render()), 0);
  EXPECT_FALSE(effect->enabled());
}

TEST_F(ScreenEffectsTest, AnEffectEnabledByItsSceneWaitsForItsCall) {
  const auto effect = MakeEffect<WaterWaveEffect>("Effects/WaterWave");
  // Enabling alone sets no start, so the first draw leaves the image as it is and switches the
  // effect off again.
  effect->SetEnabled(true);
  EXPECT_EQ(Changed(Render()), 0);
  EXPECT_FALSE(effect->enabled());
}

TEST_F(ScreenEffectsTest, ARippleSpreadsFromItsPointAndEnds) {
  const auto effect = MakeEffect<WaterWaveEffect>("Effects/WaterWave");
  // World x 8 lies at (8 + 16) / 32 = 0.75 of the width, and y 0 at half the height. The flag
  // makes the call ignore points off the screen.
  effect->Wave({8, 0, 0}, true);
  EXPECT_TRUE(effect->enabled());
  EXPECT_EQ(effect->startPos, (Vector4{0.75F, 0.5F, 0, 0}));
  EXPECT_EQ(effect->waveStartTime, Clock::unscaledTime());
  RunSeconds(0.5);
  EXPECT_GT(Changed(Render()), 0);
  const Material& material = *effect->effectMaterial();
  // The ring's distance is speed times elapsed time: 0.15 after 0.5 s means a default speed of
  // 0.3.
  EXPECT_NEAR(material.GetFloat("_curWaveDis"), 0.15F, 1e-5F);
  EXPECT_EQ(material.GetVector("_startPos"), effect->startPos);
  EXPECT_EQ(material.GetFloat("_distanceFactor"), 60);
  EXPECT_EQ(material.GetFloat("_timeFactor"), -30);
  EXPECT_EQ(material.GetFloat("_totalFactor"), 1);
  EXPECT_NEAR(material.GetFloat("_waveWidth"), 0.3F, 1e-6F);

  // Off the screen: ignored while asked, and the running ripple goes on.
  effect->Wave({40, 0, 0}, true);
  EXPECT_EQ(effect->startPos.x, 0.75F);
  // On its edge it counts.
  effect->Wave({16, 16, 0}, true);
  EXPECT_EQ(effect->startPos, (Vector4{1, 1, 0, 0}));
  // Without the flag a point off the screen is taken as it is: (40 + 16) / 32 = 1.75.
  effect->Wave({40, 0, 0}, false);
  EXPECT_EQ(effect->startPos.x, 1.75F);

  // Game time, when asked: a still game holds it.
  effect->isIgnoreTimeScale = false;
  // The clock is chosen before the call, so the ripple's start and its age are measured on the
  // same one.
  effect->Wave({0, 0, 0}, false);
  Clock::SetTimeScale(0);
  RunSeconds(5);
  Clock::SetTimeScale(1);
  Render();
  EXPECT_TRUE(effect->enabled());
  EXPECT_EQ(material.GetFloat("_curWaveDis"), 0);
  // With the game running again the ripple ages, and 3.25 s are more than its life.
  RunSeconds(3.25);
  EXPECT_EQ(Changed(Render()), 0);
  EXPECT_FALSE(effect->enabled());
}

TEST_F(ScreenEffectsTest, WithoutAUsableShaderTheImagePassesAndTheEffectStillEnds) {
  // One that this device cannot compile counts as none.
  const Ref<Shader> broken =
      Shader::Parse("Broken.shader",
                    "@shader Effects/Broken\n@vertex\nvoid main() { gl_Position = vec4(aPosition, 1.0); }\n"
                    "@fragment\nvoid main() { fragColor = nothing; }\n");
  EXPECT_FALSE(MakeEffect<TvInterfereEffect>("Effects/Broken")->effectMaterial());

  const auto bare = MakeEffect<WaterWaveEffect>("");
  EXPECT_FALSE(bare->effectMaterial());
  bare->Wave({0, 0, 0}, true);
  // After 1 s the ripple still counts as running though it draws nothing; at 3.5 s its time is
  // over and the draw disables it.
  RunSeconds(1);
  EXPECT_EQ(Changed(Render()), 0);
  EXPECT_TRUE(bare->enabled());
  RunSeconds(2.5);
  Render();
  EXPECT_FALSE(bare->enabled());
}

TEST_F(ScreenEffectsTest, AnEffectDestroyedWhileItRunsLeavesTheCameraAlone) {
  const auto effect = MakeEffect<WaterWaveEffect>("Effects/WaterWave");
  effect->Wave({0, 0, 0}, true);
  RunSeconds(0.5);
  EXPECT_GT(Changed(Render()), 0);
  effect->DestroyNow();
  // Drawn once straight after the destruction and again after a frame, so a leftover hook on the
  // camera would show at either point.
  EXPECT_EQ(Changed(Render()), 0);
  RunFrames();
  EXPECT_EQ(Changed(Render()), 0);
}

TEST_F(ScreenEffectsTest, TheEffectMaterialTakesTheValuesOfTheGivenOne) {
  camera = MakePixelCamera(32, 32);
  camera->sceneObject().SetActive(false);
  const auto effect = camera->sceneObject().AddComponent<TvInterfereEffect>();
  effect->shader = Shader::Find("Effects/TvInterfere");
  // The given material has another shader on purpose: the effect must build its own material from
  // its own shader and copy only the values, leaving the given one out of the drawing.
  effect->_material = New<Material>(Shader::Find("Unlit/Color"));
  effect->_material->SetFloat("_Strength", 3);
  camera->sceneObject().SetActive(true);
  ASSERT_TRUE(effect->effectMaterial());
  EXPECT_NE(effect->effectMaterial(), effect->_material);
  EXPECT_EQ(effect->effectMaterial()->shader(), effect->shader);
  EXPECT_EQ(effect->effectMaterial()->GetFloat("_Strength"), 3);
}

TEST_F(ScreenEffectsTest, TheRippleBendsTheCityInARing) {
  MakePixelCamera(96, 64);
  const Handle<Camera> main = Camera::All().front();
  // A checkered ground, so that bending shows.
  Image checks(96, 64);
  for (int y = 0; y < 64; ++y) {
    // Squares of 8 pixels: at (8, 0) the sum is 1, odd, hence blue; at (8, 8) it is 2, hence the
    // lighter colour.
    for (int x = 0; x < 96; ++x) checks.at(x, y) = Pixel::Of((x / 8 + y / 8) % 2 ? kBlue : Color{0.2F, 0.6F, 0.8F, 1});
  }
  const auto ground = SceneObject::Create("Ground")->AddComponent<SpriteRenderer>();
  ground->sprite = New<Sprite>(New<Texture>(std::move(checks)), Rect{0, 0, 96, 64}, Vector2{0.5F, 0.5F}, 1);
  main->sceneObject().SetActive(false);
  const auto effect = main->sceneObject().AddComponent<WaterWaveEffect>();
  effect->SetEnabled(false);
  effect->shader = Shader::Find("Effects/WaterWave");
  main->sceneObject().SetActive(true);
  effect->Wave({-16, 8, 0}, true);
  RunSeconds(0.5);
  DrawFrame();
}

TEST_F(ScreenEffectsTest, ScriptsStartTheEffectsAndTuneThem) {
  const auto wave = MakeEffect<WaterWaveEffect>("Effects/WaterWave");
  // Added to an object that is already active and without a shader, so this effect has no material
  // when the script first looks, unlike the ripple.
  const auto tv = camera->sceneObject().AddComponent<TvInterfereEffect>();
  Script script;
  script.Set("wave", wave);
  script.Set("tv", tv);
  script.Run(R"(
    expect(wave._Material ~= nil, true)
    expect(tv._Material, nil)
    tv.shader = Host.Shader.Find("Effects/TvInterfere")
    wave.waveLifeTime, wave.waveSpeed, wave.isIgnoreTimeScale = 1, 0.5, false
    wave.distanceFactor, wave.timeFactor, wave.totalFactor, wave.waveWidth = 1, 2, 3, 4
    wave:Wave(Host.Vector3(0, 0, 0), true)
    expect(wave.enabled, true)
    tv.effectLifeTime, tv.smoothTime = 2, 1
    tv:Interfere()
    expect(tv.enabled, true)
  )");
  EXPECT_EQ(wave->waveSpeed, 0.5F);
  EXPECT_EQ(tv->effectLifeTime, 2);
}

}  // namespace
}  // namespace motte::test
