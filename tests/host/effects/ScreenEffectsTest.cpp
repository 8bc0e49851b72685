/*
 * Checks bloom, vignette, colour grading and lens flares by drawing small pictures and reading
 * single pixels. The camera shows one unit as one pixel with the origin in the middle, so expected
 * places and colours can be worked out by hand. Post-processing is a component on the camera that
 * takes its settings from a profile, and changes to the profile show in the next picture. The
 * flare hangs on a light, needs a camera and is hidden by colliders between the two. Most tests
 * draw a plain picture first and then change one thing at a time.
 */
#include "host/assets/BuiltinResources.h"
#include "host/effects/LensFlare.h"
#include "host/effects/PostProcessProfile.h"
#include "host/effects/PostProcessing.h"
#include "host/files/Files.h"
#include "host/files/Roots.h"
#include "host/physics/BoxCollider.h"
#include "host/render/RenderTexture.h"
#include "host/render/Shader.h"
#include "host/scene/SceneObject.h"
#include "support/Frames.h"
#include "support/Pixels.h"
#include "support/Script.h"

namespace motte::test {
namespace {

/// A camera that draws a 32 by 32 picture into its own texture, one unit a pixel, with a background of `background`.
class HostScreenEffectsTest : public Test {
 protected:
  // The view and the texture get the same size, which is what makes a unit a pixel.
  void MakeCamera(Color background, int size = 32) {
    camera = MakePixelCamera(size, size);
    camera->backgroundColor = background;
    camera->targetTexture = New<RenderTexture>(size, size);
  }
  // Draws anew at each call, so a picture taken earlier keeps showing the earlier settings.
  Image Render() const {
    camera->Render();
    return camera->targetTexture->ReadPixels();
  }
  // Unlit, so that the pixels have exactly the given colour without any lights in the scene.
  static Ref<Material> Solid(Color color) {
    auto material = New<Material>(Shader::Find("Unlit/Color"));
    material->SetMainColor(color);
    return material;
  }
  static int Red(const Image& image, int x, int y) { return image.at(x, y).r; }

  Handle<Camera> camera;
};

TEST_F(HostScreenEffectsTest, BloomSpreadsWhatIsBrightIntoItsSurroundings) {
  MakeCamera({0, 0, 0, 1});
  // Covers pixels 14 to 17 in both directions. Pixel 19 lies just outside, so light there can only
  // come from the bloom.
  AddQuad(Solid({1, 1, 1, 1}), {}, {-2, -2, 4, 4});
  // A dim quad below the threshold does not glow.
  AddQuad(Solid({0.3F, 0.3F, 0.3F, 1}), {-10, -10, 0}, {-2, -2, 4, 4});
  const Image plain = Render();
  EXPECT_EQ(Red(plain, 19, 16), 0);

  const auto profile = New<PostProcessProfile>();
  profile->bloom()->enabled = true;
  profile->bloom()->settings.threshold = 0.5F;
  profile->bloom()->settings.intensity = 2;
  const Handle<PostProcessing> effects = camera->sceneObject().AddComponent<PostProcessing>();
  ASSERT_TRUE(effects->material());
  effects->profile = profile;
  const Image glowing = Render();
  EXPECT_GT(Red(glowing, 19, 16), 10) << "beside the bright quad";
  EXPECT_GT(Red(glowing, 19, 16), Red(glowing, 21, 16)) << "fading with the distance";
  EXPECT_EQ(Red(glowing, 16, 16), 255);
  // The dim quad covers pixels 4 to 7, so pixel 3 is next to its edge.
  EXPECT_NEAR(Red(glowing, 3, 6), Red(plain, 3, 6), 3) << "beside the dim quad, nothing";

  profile->bloom()->enabled = false;
  EXPECT_EQ(Red(Render(), 19, 16), 0);
}

TEST_F(HostScreenEffectsTest, TheVignetteDarkensTheCornersAndGradingTurnsColours) {
  MakeCamera({0.5F, 0.5F, 0.5F, 1});
  const auto profile = New<PostProcessProfile>();
  const Handle<PostProcessing> effects = camera->sceneObject().AddComponent<PostProcessing>();
  effects->profile = profile;
  // With all effects off the component must not alter a single pixel.
  EXPECT_EQ(CountPixels(Render(), {0.5F, 0.5F, 0.5F, 1}), 32 * 32) << "every effect off";

  VignetteModel& corners = *profile->vignette();
  corners.enabled = true;
  corners.settings.intensity = 1;
  corners.settings.smoothness = 1;
  const Image vignette = Render();
  EXPECT_NEAR(Red(vignette, 16, 16), 128, 3);
  EXPECT_LT(Red(vignette, 0, 0), 12);
  // Along the diagonal each pixel nearer to the corner must be darker than the one before.
  EXPECT_LT(Red(vignette, 8, 8), Red(vignette, 12, 12));
  EXPECT_LT(Red(vignette, 4, 4), Red(vignette, 8, 8));
  // The corners fade to this colour, so they need not turn dark.
  corners.settings.color = {1, 0, 0, 1};
  EXPECT_TRUE(IsClose(Render().at(0, 31), {1, 0, 0, 1}, 12));
  corners.enabled = false;

  ColorGradingModel& grading = *profile->colorGrading();
  grading.enabled = true;
  // Exposure counts in stops: -1 halves the light, and 0.5 becomes 0.25.
  grading.settings.postExposure = -1;
  EXPECT_THAT(Render().at(5, 5), IsColor(Color{0.25F, 0.25F, 0.25F, 1}));
  grading.settings.postExposure = 0;
  // The filter multiplies each channel: 0.5 times 1, 0.5 and 0 gives 0.5, 0.25 and 0.
  grading.settings.colorFilter = {1, 0.5F, 0, 1};
  EXPECT_THAT(Render().at(5, 5), IsColor(Color{0.5F, 0.25F, 0, 1}));

  camera->backgroundColor = {0.8F, 0.2F, 0.2F, 1};
  grading.settings.colorFilter = {1, 1, 1, 1};
  grading.settings.saturation = 0;
  const Pixel grey = Render().at(5, 5);
  EXPECT_EQ(grey.r, grey.g);
  EXPECT_EQ(grey.g, grey.b);
  // Grey is the weighted brightness. Red weighs 0.2126, green and blue together 0.7874, so the
  // result is about 0.328, or 84 of 255.
  EXPECT_NEAR(grey.r, (0.2126F * 0.8F + 0.7874F * 0.2F) * 255, 3);
  grading.settings.saturation = 1;
  // Without contrast every colour falls together at middle grey, whatever the background.
  grading.settings.contrast = 0;
  EXPECT_THAT(Render().at(5, 5), IsColor(Color{0.5F, 0.5F, 0.5F, 1}));

  // The grading itself is still on, so only switching off the component can bring the background
  // back.
  effects->SetEnabled(false);
  EXPECT_THAT(Render().at(5, 5), IsColor(Color{0.8F, 0.2F, 0.2F, 1}));
}

TEST_F(HostScreenEffectsTest, AProfileIsReadFromItsFileAndScriptsGiveBackChangedSettings) {
  // Written before it is loaded by name. The vignette gets settings but is not switched on, which
  // must leave it off.
  Files::Write(Roots::package + "/resources/Grey.asset", R"({"class": "Host.PostProcessProfile",
    "colorGrading": {"enabled": true, "settings": {"saturation": 0, "postExposure": -1}},
    "vignette": {"settings": {"intensity": 1}}})");
  const auto profile = BuiltinResources::Load("Grey").As<PostProcessProfile>();
  ASSERT_TRUE(profile);
  EXPECT_TRUE(profile->colorGrading()->enabled);
  EXPECT_EQ(profile->colorGrading()->settings.saturation, 0);
  EXPECT_EQ(profile->colorGrading()->settings.contrast, 1) << "what the file leaves out keeps its default";
  EXPECT_FALSE(profile->vignette()->enabled);
  EXPECT_EQ(profile->vignette()->settings.intensity, 1);

  MakeCamera({0.8F, 0.2F, 0.2F, 1});
  camera->sceneObject().AddComponent<PostProcessing>()->profile = profile;
  const Pixel grey = Render().at(5, 5);
  EXPECT_EQ(grey.r, grey.b);
  // The same grey as a weighted sum, halved by the exposure of -1: about 42.
  EXPECT_NEAR(grey.r, (0.2126F * 0.8F + 0.7874F * 0.2F) * 255 / 2, 3);

  Script script;
  script.Set("profile", profile);
  // Only the saturation is given back as 1. The exposure from the file still halves the
  // background, so 0.8 and 0.2 become 0.4 and 0.1.
  script.Run(R"(
    local settings = profile.colorGrading.settings
    settings.saturation = 1
    expect(profile.colorGrading.settings.saturation, 0)  -- a copy, until it is given back
    profile.colorGrading.settings = settings)");
  EXPECT_THAT(Render().at(5, 5), IsColor(Color{0.4F, 0.1F, 0.1F, 1}));
}

TEST_F(HostScreenEffectsTest, TheLensFlareVanishesWhenAWallHidesIt) {
  MakeCamera({0, 0, 0, 1}, 64);
  const Handle<SceneObject> sun = SceneObject::Create("Sun");
  // Pixel 44 in both directions, which is 12 beyond the middle at 32.
  sun->transform().SetPosition({12, 12, 50});
  // The light's own collider does not hide it.
  sun->AddComponent<BoxCollider>();
  const Handle<LensFlare> flare = sun->AddComponent<LensFlare>();
  EXPECT_EQ(CountPixels(Render(), kBlack), 64 * 64) << "no camera yet";

  flare->SetCamera(camera);
  const Image shining = Render();
  EXPECT_TRUE(flare->isVisible());
  // The glow on the light, and the elements on the line through the centre beyond it.
  EXPECT_GT(Red(shining, 44, 44), 200);
  // The line runs from the light at 0 through the centre at 1. At 1.4 the place is 12 * (1 - 1.4)
  // = -4.8, about 5 pixels beyond the middle.
  EXPECT_GT(shining.at(32 - 5, 32 - 5).b, 40) << "the ring at 1.4 along the line";
  EXPECT_EQ(Red(shining, 2, 60), 0);

  const Handle<SceneObject> wall = SceneObject::Create("Wall");
  wall->transform().SetPosition({0, 0, 20});
  // Lies between the camera and the light and covers the whole view. It has a collider but nothing
  // to draw, so a black picture means that the flare itself is gone.
  wall->AddComponent<BoxCollider>()->SetSize({200, 200, 1});
  RunFrames(1);
  EXPECT_EQ(CountPixels(Render(), kBlack), 64 * 64);
  EXPECT_FALSE(flare->isVisible());

  // Now behind the light, which is at depth 50.
  wall->transform().SetPosition({0, 0, 80});
  RunFrames(1);
  EXPECT_GT(CountPixels(Render(), kBlack, 3), 0);
  EXPECT_TRUE(flare->isVisible()) << "a wall behind the light hides nothing";
  sun->transform().SetPosition({12, 12, -50});
  Render();
  EXPECT_FALSE(flare->isVisible()) << "behind the camera";
  sun->transform().SetPosition({200, 12, 50});
  Render();
  EXPECT_FALSE(flare->isVisible()) << "off the image";

  sun->transform().SetPosition({12, 12, 50});
  flare->SetEnabled(false);
  EXPECT_EQ(CountPixels(Render(), kBlack), 64 * 64);
  // The flare comes back with the camera it had; it need not be set again.
  flare->SetEnabled(true);
  EXPECT_LT(CountPixels(Render(), kBlack), 64 * 64);
}

// Draws whole frames with `DrawFrame`, where the tests above render one camera into a texture.
TEST(LensFlarePictureTest, TheFlareIsAddedOverTheSceneUntilAWallHidesIt) {
  const Handle<Camera> camera = MakePixelCamera(64, 64);
  auto blue = New<Material>(Shader::Find("Unlit/Color"));
  blue->SetMainColor({0.1F, 0.2F, 0.5F, 1});
  // Covers pixels 8 to 31, so it holds the point at 10 but not the light at 46, where the
  // background has no red of its own.
  AddQuad(blue, {-12, -12, 0}, {-12, -12, 24, 24});
  const Handle<SceneObject> sun = SceneObject::Create("Sun");
  sun->transform().SetPosition({14, 14, 50});
  sun->AddComponent<LensFlare>()->SetCamera(camera);
  const Image shining = DrawFrame();
  EXPECT_GT(shining.at(46, 46).r, 200);

  const Handle<SceneObject> wall = SceneObject::Create("Wall");
  wall->transform().SetPosition({0, 0, 30});
  wall->AddComponent<BoxCollider>()->SetSize({200, 200, 1});
  const Image hidden = DrawFrame();
  EXPECT_EQ(hidden.at(46, 46).r, 0);
  EXPECT_THAT(hidden.at(10, 10), IsColor(Color{0.1F, 0.2F, 0.5F, 1})) << "the scene stays";
}

}  // namespace
}  // namespace motte::test
