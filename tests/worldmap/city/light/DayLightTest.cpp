/*
 * Checks how a day light controller colours the setters registered with it. A setter takes its
 * gradient's colour at the controller's time and darkens it by downValue times rate; playing a
 * fade brings rate from 1 down to 0, which lifts the darkening. The controller pushes a time and a
 * darkening to its setters through SetColor, and the tests watch this on sprites, on a material,
 * in rendered pixels and with a setter that records the calls. Sprite setters register when they
 * first run, so tests set their fields first and then run a frame.
 */
#include <cmath>

#include "host/anim/Animation.h"
#include "host/anim/AnimationClip.h"
#include "host/assets/BuiltinResources.h"
#include "host/render/Material.h"
#include "host/render/MeshHolder.h"
#include "host/render/MeshRenderer.h"
#include "host/render/SpriteRenderer.h"
#include "host/scene/SceneObject.h"
#include "host/scene/Transform.h"
#include "support/GameFolder.h"
#include "support/Pixels.h"
#include "support/Script.h"
#include "support/Testing.h"
#include "worldmap/city/light/LightColorController.h"
#include "worldmap/city/light/LightColorSetter.h"
#include "worldmap/city/light/MaterialColorSetter.h"

namespace motte::test {
namespace {

/// Counts what it is told.
class CountingSetter : public ColorSetterInterface {
 public:
  void SetColor(float time, float downVal) override { heard.emplace_back(time, downVal); }

  // Pairs of time and darkening in the order heard, so size() counts the pushes and back() is the
  // latest one.
  std::vector<std::pair<float, float>> heard;
};

class DayLightTest : public Test {
 protected:
  /// A controller with a gradient from black at dawn to white at dusk, and one all white.
  static Handle<LightColorController> MakeController() {
    // The object is active, so the gradients arrive after the component is already enabled; no
    // setter can have read the list yet.
    const auto controller = SceneObject::Create("City")->AddComponent<LightColorController>();
    controller->lightGradientList = {Gradient(kBlack, kWhite), Gradient(kWhite)};
    return controller;
  }
  // Index 1 is the all-white gradient, whose colour does not depend on the time, so a default
  // sprite shows the darkening alone.
  static Handle<LightColorSetter> MakeSprite(const Handle<LightColorController>& controller, int index = 1) {
    const auto object = SceneObject::Create("House", controller->transform());
    object->AddComponent<SpriteRenderer>();
    const auto setter = object->AddComponent<LightColorSetter>();
    setter->gradientIndex = index;
    return setter;
  }
  static Color ColorOf(const LightColorSetter& setter) { return setter.spriteRenderer->color; }
};

TEST_F(DayLightTest, ASpriteTakesItsGradientDarkenedAndAFadeBringsFullColour) {
  const auto controller = MakeController();
  const auto setter = MakeSprite(controller);
  // Registered when it first runs, by its nearest controller above it.
  EXPECT_EQ(setter->GetComponent<SpriteRenderer>()->color, kWhite);
  RunFrames();
  EXPECT_EQ(setter->lightController, controller);
  EXPECT_EQ(controller->setters, (std::vector<Handle<ColorSetterInterface>>{setter}));
  // White times 1 - 0.5 * 1 is 0.5, and the alpha is darkened along with the colour.
  EXPECT_EQ(ColorOf(*setter), (Color{0.5F, 0.5F, 0.5F, 0.5F}));

  controller->playFade = true;
  RunSeconds(1);
  // The default fade takes two seconds: after one, rate is about 0.5 and the colour 1 - 0.5 * 0.5
  // = 0.75. The tolerance leaves room for a frame more or less.
  EXPECT_NEAR(ColorOf(*setter).r, 0.75F, 0.02F);
  EXPECT_TRUE(controller->playFade);
  RunSeconds(1.1);
  EXPECT_EQ(ColorOf(*setter), kWhite);
  EXPECT_EQ(controller->rate, 0);
  EXPECT_FALSE(controller->playFade);
  // The elapsed time is back at 0 too, so the next fade starts from its beginning.
  EXPECT_EQ(controller->currentFade, 0);

  // The time of day moves along the gradient.
  setter->gradientIndex = 0;
  const auto dawn = MakeSprite(controller, 0);
  // The finished fade left rate at 0, which would hide the darkening. With 1 again, the gradient
  // gives 0.25 at time 0.25, halved to 0.125, and the alpha of 1 becomes 0.5.
  controller->rate = 1;
  controller->time = 0.25F;
  RunFrames();
  EXPECT_EQ(ColorOf(*dawn), (Color{0.125F, 0.125F, 0.125F, 0.5F}));

  // Destroyed, a setter leaves the list.
  dawn->DestroyNow();
  EXPECT_EQ(controller->setters, (std::vector<Handle<ColorSetterInterface>>{setter}));
}

TEST_F(DayLightTest, OnlyAChangePushesAndEachPushReachesEverySetterInOrder) {
  const auto controller = MakeController();
  // Lets the controller have its first frame before anything is registered, so that a push from it
  // cannot add to the counts below.
  RunFrames();
  const auto first = controller->sceneObject().AddComponent<CountingSetter>();
  const auto second = controller->sceneObject().AddComponent<CountingSetter>();
  controller->RegisterSetter(first);
  controller->RegisterSetter(second);
  // Registering a setter twice does not list it twice, but it does colour it again.
  controller->RegisterSetter(first);
  EXPECT_EQ(controller->setters.size(), 2U);
  // Coloured at once when registered, once each time.
  EXPECT_EQ(first->heard.size(), 2U);
  RunFrames(5);
  EXPECT_EQ(first->heard.size(), 2U);

  controller->time = 0.5F;
  RunFrames(5);
  EXPECT_EQ(first->heard.size(), 3U);
  EXPECT_EQ(second->heard.back(), (std::pair{0.5F, 0.5F}));

  // Enabling and disabling push too.
  controller->SetEnabled(false);
  controller->SetEnabled(true);
  // Three pushes so far, and one each for the disabling and the enabling.
  EXPECT_EQ(first->heard.size(), 5U);

  controller->ClearRegister(first);
  controller->time = 0.75F;
  RunFrames();
  EXPECT_EQ(first->heard.size(), 5U);
  // The setter still listed shows that the push did happen, so the unchanged count of the first
  // one comes from its removal.
  EXPECT_EQ(second->heard.back(), (std::pair{0.75F, 0.5F}));
}

TEST_F(DayLightTest, AFadeOfNoLengthEndsAtOnceWithDefinedValues) {
  // Each length gets its own controller, since a finished fade leaves rate at 0.
  for (const float fadeTime : {0.0F, -1.0F}) {
    const auto controller = MakeController();
    const auto setter = controller->sceneObject().AddComponent<CountingSetter>();
    controller->RegisterSetter(setter);
    controller->fadeTime = fadeTime;
    controller->playFade = true;
    RunFrames();
    EXPECT_EQ(controller->rate, 0) << fadeTime;
    EXPECT_FALSE(controller->playFade) << fadeTime;
    // NaN equals nothing, itself included, so comparing for equality also rules out a NaN from a
    // division by the length.
    EXPECT_EQ(setter->heard.back(), (std::pair{0.0F, 0.0F})) << fadeTime;
  }
}

TEST_F(DayLightTest, AGradientThatIsMissingOrNegativeLeavesTheSetterAlone) {
  const auto controller = MakeController();
  // The controller has gradients 0 and 1, so 2 is one past the end. Unlike the negative index, it
  // is not expected to log that word.
  const auto past = MakeSprite(controller, 2);
  const auto negative = MakeSprite(controller, -1);
  const auto orphan = SceneObject::Create("Orphan")->AddComponent<LightColorSetter>();
  orphan->sceneObject().AddComponent<SpriteRenderer>();
  LogCapture log;
  RunFrames();
  EXPECT_EQ(log.Count("negative"), 1);
  EXPECT_EQ(ColorOf(*past), kWhite);
  EXPECT_EQ(ColorOf(*negative), kWhite);
  EXPECT_FALSE(past->gradient);
  EXPECT_FALSE(negative->gradient);
  EXPECT_FALSE(orphan->lightController);
  // The two setters without a gradient are registered all the same; only the orphan, with no
  // controller above it, is not.
  EXPECT_EQ(controller->setters.size(), 2U);
  // A changed time pushes to the listed setters again, and the one without a gradient must still
  // ignore it.
  controller->time = 0.5F;
  RunFrames();
  EXPECT_EQ(ColorOf(*past), kWhite);
}

TEST_F(DayLightTest, AMaterialIsTintedByTheControllerOnItsOwnObjectAndLeftWhite) {
  const auto controller = MakeController();
  const auto material = Material::Create("City/DayLight");
  const auto setter = controller->sceneObject().AddComponent<MaterialColorSetter>();
  setter->material = material;
  setter->gradientIndex = 0;
  // A controller above does not count for a material.
  const auto child = SceneObject::Create("Child", controller->transform())->AddComponent<MaterialColorSetter>();
  controller->time = 1;
  RunFrames();
  // Time 1 is the white end of gradient 0, halved by the default downValue of 0.5.
  EXPECT_EQ(material->GetColor("_TintColor"), (Color{0.5F, 0.5F, 0.5F, 0.5F}));
  EXPECT_FALSE(child->lightController);
  setter->DestroyNow();
  // A material is an asset that outlives the setter, so the tint has to be undone or it would stay
  // dark for other users.
  EXPECT_EQ(material->GetColor("_TintColor"), kWhite);
  EXPECT_TRUE(controller->setters.empty());
}

TEST_F(DayLightTest, TheDayLightShaderDarkensWithoutMakingSeeThrough) {
  const auto camera = MakePixelCamera(8, 8);
  camera->targetTexture = New<RenderTexture>(8, 8);
  const auto controller = MakeController();
  const auto mesh = New<Mesh>();
  // One unit is one pixel here, so the quad fills the 8 by 8 view and the pixel read is surely on
  // it.
  mesh->SetQuad({-4, -4, 8, 8});
  controller->sceneObject().AddComponent<MeshHolder>()->sharedMesh = mesh;
  const auto material = Material::Create("City/DayLight");
  material->SetMainColor({1, 1, 0.5F, 1});
  controller->sceneObject().AddComponent<MeshRenderer>()->SetSharedMaterial(material);
  controller->sceneObject().AddComponent<MaterialColorSetter>()->material = material;
  controller->lightGradientList = {Gradient(kWhite)};
  RunFrames();
  camera->Render();
  // The main colour (1, 1, 0.5) times the tint of 0.5 gives (0.5, 0.5, 0.25). The tint's alpha is
  // 0.5 as well, yet the pixel stays opaque.
  EXPECT_THAT(camera->targetTexture->ReadPixels().at(4, 4), IsColor(Color{0.5F, 0.5F, 0.25F, 1}));
}

TEST_F(DayLightTest, AClipMovesTheTimeOfDayAndTheSettersFollowInTheSameFrame) {
  const auto controller = MakeController();
  const auto setter = MakeSprite(controller, 0);
  // Without darkening, the black to white gradient makes the red channel equal to the time itself.
  controller->downValue = 0;
  const Ref<AnimationClip> clip = AnimationClip::Parse(R"({
    "curves": [{"property": "field", "component": "LightColorController", "member": "time", "keys": [[0, 0], [2, 1]]}]
  })",
                                                       [](std::string_view) { return Value(); });
  const auto animation = controller->sceneObject().AddComponent<Animation>();
  animation->AddClip(clip, "Day");
  animation->Play("Day");
  RunSeconds(1);
  EXPECT_NEAR(controller->time, 0.5F, 0.02F);
  // The clip moves the time by 0.5 a second, about 0.016 in a frame of 1/32 s. A setter one frame
  // late would be off by that much, far more than this tolerance.
  EXPECT_NEAR(ColorOf(*setter).r, controller->time, 1e-6F);
}

TEST_F(DayLightTest, ATemplateHoldsTheGradientsTheTimeOfDayAndTheFade) {
  const GameFolder game;
  game.Write("Resources/Town.prefab", R"({
    "components": [{"class": "LightColorController", "time": 0.5, "downValue": 0.25, "fadeTime": 1, "playFade": true,
                    "lightGradientList": [{"from": "#000000", "to": "#ffffff"}]}],
    "children": [{"name": "House", "components": [{"class": "SpriteRenderer"},
                                                  {"class": "LightColorSetter", "gradientIndex": 0}]}]})");
  game.PackAndOpen();
  const auto town = SceneObject::Instantiate(*BuiltinResources::LoadTemplate("Town"));
  const auto controller = town->GetComponent<LightColorController>();
  // Read before a frame has run, so the values come from the template and the fade has not moved
  // yet.
  EXPECT_EQ(controller->time, 0.5F);
  EXPECT_TRUE(controller->playFade);
  ASSERT_EQ(controller->lightGradientList.size(), 1U);
  RunFrames();
  const auto setter = SceneObject::Find("House")->GetComponent<LightColorSetter>();
  EXPECT_EQ(setter->lightController, controller);
  // The fade is already playing, so the expected colour is worked out from the current rate: 0.375
  // at rate 1, rising to 0.5 at rate 0.
  EXPECT_NEAR(ColorOf(*setter).r, 0.5F * (1 - 0.25F * controller->rate), 1e-5F);
  RunSeconds(1.1);
  EXPECT_EQ(ColorOf(*setter), (Color{0.5F, 0.5F, 0.5F, 1}));
}

TEST_F(DayLightTest, ScriptsSetTheTimeOfDayAndStartAFade) {
  const auto controller = MakeController();
  const auto setter = MakeSprite(controller);
  RunFrames();
  Script script;
  script.Set("controller", controller);
  // Ten frames are 0.3125 s, enough for the fade of 0.25 s but not for the default of two seconds,
  // so the script's fadeTime must have been used.
  script.Run(R"(
    expect(controller.downValue, 0.5)
    controller.time = 0.5
    controller.fadeTime = 0.25
    controller.playFade = true
    frames(10)
    expect(controller.playFade, false)
    expect(controller.rate, 0)
    expect(#controller.setters, 1)
  )");
  EXPECT_EQ(ColorOf(*setter), kWhite);
}

}  // namespace
}  // namespace motte::test
