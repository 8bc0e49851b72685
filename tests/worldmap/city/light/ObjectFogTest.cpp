/*
 * Checks the height fog of single objects and the scene fog that can override it. A fogged object
 * writes its settings into its renderer's property block each frame, which the shader reads; one
 * that asks to be overridden writes the scene fog's settings instead while there is one. The scene
 * fog is a single instance with a list of the enabled fogged objects, and both sides keep that
 * list: the scene fog collects them when it is enabled, and they join or leave as they are enabled
 * or disabled. Settings changed in a test reach the block on the next frame.
 */
#include "host/render/Camera.h"
#include "host/render/MeshHolder.h"
#include "host/render/MeshRenderer.h"
#include "host/scene/SceneObject.h"
#include "support/Pixels.h"
#include "support/Script.h"
#include "support/Testing.h"
#include "worldmap/city/light/GlobalObjectFogController.h"
#include "worldmap/city/light/ObjectFogController.h"

namespace motte::test {
namespace {

// Its helpers build fogged objects and a scene fog, and read back what reached the renderer.
class ObjectFogTest : public Test {
 protected:
  // The object is inactive while it is put together, so the fog is enabled only once its renderer
  // exists and its fields are set.
  static Handle<ObjectFogController> MakeFogged(float minimalHeight, bool overridden = false) {
    const auto object = SceneObject::Create("Fogged");
    object->SetActive(false);
    object->AddComponent<MeshRenderer>();
    const auto fog = object->AddComponent<ObjectFogController>();
    fog->fogMinimalHeight = minimalHeight;
    fog->overridedFromGlobalController = overridden;
    object->SetActive(true);
    return fog;
  }
  // Reads the block and not the component's field, which shows whose settings won: an override
  // leaves the field as it was.
  static float MinimalHeightOf(const ObjectFogController& fog) {
    return fog.renderer->propertyBlock().GetFloat("_FogMin");
  }
  // The object is active, so the fog takes the instance and fills its list before this returns.
  // The handle comes back empty if another scene fog is already there.
  static Handle<GlobalObjectFogController> MakeGlobal() {
    return SceneObject::Create("Scene fog")->AddComponent<GlobalObjectFogController>();
  }
};

TEST_F(ObjectFogTest, AFoggedObjectWritesItsSettingsIntoItsRenderersBlockEveryFrame) {
  const auto fog = MakeFogged(-2);
  // The block exists from the enabling on, before any frame has run.
  ASSERT_TRUE(fog->mpb);
  EXPECT_EQ(fog->renderer, fog->GetComponent<MeshRenderer>());
  // The numbers below all differ, so two settings written under each other's names would show.
  fog->mainColor = {0.5F, 0.25F, 1, 1};
  fog->fogSimulationSpace = FogSpace::World;
  fog->fogColor = {0, 1, 0, 1};
  fog->fogMaximalHeight = 3;
  fog->fogFalloff = 4;
  fog->combineWithStandardFog = true;
  fog->useFogAnimation = true;
  fog->fogWaveSpeedX = 5;
  fog->fogWaveSpeedZ = 6;
  fog->fogWaveAmplitudeX = 7;
  fog->fogWaveAmplitudeZ = 8;
  fog->fogWaveFreqX = 9;
  fog->fogWaveFreqZ = 10;
  // What else is in the block stays.
  fog->renderer->propertyBlock().SetFloat("_Other", 42);
  RunFrames();
  const ShaderValues& block = fog->renderer->propertyBlock();
  EXPECT_EQ(block.GetColor("_Color"), (Color{0.5F, 0.25F, 1, 1}));
  EXPECT_EQ(block.GetFloat("_FogRelativeWorldOrLocal"), 1);
  EXPECT_EQ(block.GetColor("_FogColor"), (Color{0, 1, 0, 1}));
  EXPECT_EQ(block.GetFloat("_FogMin"), -2);
  EXPECT_EQ(block.GetFloat("_FogMax"), 3);
  EXPECT_EQ(block.GetFloat("_FogFalloff"), 4);
  EXPECT_EQ(block.GetFloat("_STANDARD_FOG"), 1);
  EXPECT_EQ(block.GetFloat("_OVERRIDE_FOG_COLOR"), 0);
  EXPECT_EQ(block.GetFloat("_ANIMATION"), 1);
  const std::vector<float> waves{block.GetFloat("_FogWaveSpeedX"),     block.GetFloat("_FogWaveSpeedZ"),
                                 block.GetFloat("_FogWaveAmplitudeX"), block.GetFloat("_FogWaveAmplitudeZ"),
                                 block.GetFloat("_FogWaveFreqX"),      block.GetFloat("_FogWaveFreqZ")};
  EXPECT_EQ(waves, (std::vector<float>{5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(block.GetFloat("_Other"), 42);
  // This includes _Other, so the component's own block takes in what the renderer's block held
  // before it is written back.
  EXPECT_TRUE(fog->mpb->HasSameValues(block));

  fog->fogMinimalHeight = -7;
  RunFrames();
  EXPECT_EQ(MinimalHeightOf(*fog), -7);

  // Disabled, it empties the block.
  fog->SetEnabled(false);
  // The whole block goes, with the values others put there, so these have to be set again after a
  // fog is disabled.
  EXPECT_FALSE(fog->renderer->propertyBlock().Find("_FogMin"));
  EXPECT_FALSE(fog->renderer->propertyBlock().Find("_Other"));

  // Without a renderer there is nothing to fog.
  const auto bare = SceneObject::Create("Bare")->AddComponent<ObjectFogController>();
  // Running a frame without a renderer must pass quietly.
  RunFrames();
  EXPECT_FALSE(bare->renderer);
}

TEST_F(ObjectFogTest, TheSceneFogOverridesThoseThatAskAndTintsItsCamera) {
  const auto camera = SceneObject::Create("Camera")->AddComponent<Camera>();
  // Starts from a different clear mode, so that the change to Color below can be seen.
  camera->clear = CameraClear::Depth;
  const auto own = MakeFogged(-1);
  const auto overridden = MakeFogged(-1, true);
  // Made after the two fogged objects, so it has to find them itself; they could not register with
  // it when they were enabled.
  const auto global = MakeGlobal();
  EXPECT_TRUE(GlobalObjectFogController::Exists());
  EXPECT_EQ(GlobalObjectFogController::instance, global);
  EXPECT_EQ(global->controllers, (std::vector<Handle<ObjectFogController>>{own, overridden}));
  // No main camera: it takes any.
  EXPECT_EQ(global->cam, camera);
  EXPECT_EQ(global->fogMinimalHeight, -5);
  EXPECT_EQ(global->fogSimulationSpace, FogSpace::World);

  global->fogColor = {0.25F, 0.5F, 0.75F, 1};
  RunFrames();
  // Both are in the list, but only the one with the flag set takes the scene fog's height of -5.
  EXPECT_EQ(MinimalHeightOf(*own), -1);
  EXPECT_EQ(MinimalHeightOf(*overridden), -5);
  EXPECT_EQ(overridden->renderer->propertyBlock().GetColor("_FogColor"), global->fogColor);
  EXPECT_EQ(camera->clear, CameraClear::Color);
  EXPECT_EQ(camera->backgroundColor, global->fogColor);

  // An object enabled later registers itself, and one disabled leaves.
  const auto later = MakeFogged(-1, true);
  EXPECT_EQ(global->controllers.size(), 3U);
  own->SetEnabled(false);
  // Leaving keeps the order of the others, and a newcomer goes to the end.
  EXPECT_EQ(global->controllers, (std::vector<Handle<ObjectFogController>>{overridden, later}));
  RunFrames();
  EXPECT_EQ(MinimalHeightOf(*later), -5);

  // Without the scene fog, an overridden object shows its own settings again.
  global->SetEnabled(false);
  EXPECT_FALSE(GlobalObjectFogController::Exists());
  EXPECT_TRUE(global->controllers.empty());
  RunFrames();
  // The override went only into the block, so the object's own -1 is still there to return to.
  EXPECT_EQ(MinimalHeightOf(*overridden), -1);

  // Back, it finds them all again.
  global->SetEnabled(true);
  // The disabled fog is not collected, though its object still exists.
  EXPECT_EQ(global->controllers, (std::vector<Handle<ObjectFogController>>{overridden, later}));
  RunFrames();
  EXPECT_EQ(MinimalHeightOf(*overridden), -5);
}

TEST_F(ObjectFogTest, ASecondSceneFogEndsItselfAndTheFirstKeepsItsList) {
  const auto fogged = MakeFogged(-1);
  LogCapture log;
  const auto first = MakeGlobal();
  // There is no camera in this scene. The message is logged while the fog is being enabled,
  // without a frame.
  EXPECT_EQ(log.Count("Can't find camera!"), 1);
  const auto second = MakeGlobal();
  // The second one destroys itself inside AddComponent, so its handle is already empty.
  EXPECT_FALSE(second);
  EXPECT_EQ(GlobalObjectFogController::instance, first);
  EXPECT_EQ(first->controllers, (std::vector<Handle<ObjectFogController>>{fogged}));

  // A fog made while the first is disabled takes its place.
  first->SetEnabled(false);
  const auto third = MakeGlobal();
  EXPECT_TRUE(third);
  EXPECT_EQ(GlobalObjectFogController::instance, third);

  // Destroyed, it leaves no instance; then listing does nothing.
  third->sceneObject().DestroyNow();
  first->sceneObject().DestroyNow();
  EXPECT_FALSE(GlobalObjectFogController::instance);
  // With no instance, both calls must return without touching a list, as when fogged objects
  // outlive the scene fog.
  GlobalObjectFogController::AddFogController(fogged);
  GlobalObjectFogController::RemoveFogController(fogged);
  EXPECT_FALSE(GlobalObjectFogController::Exists());
}

TEST_F(ObjectFogTest, TheFogShaderSinksWhatIsBelowTheFogInItsColour) {
  const auto camera = MakePixelCamera(16, 16);
  camera->targetTexture = New<RenderTexture>(16, 16);
  const auto object = SceneObject::Create("Wall");
  object->SetActive(false);
  const auto mesh = New<Mesh>();
  // At one unit a pixel the quad fills the view, and row y has its centre at y + 0.5 - 8: row 1 is
  // at -6.5, row 5 at -2.5 and row 14 at 6.5.
  mesh->SetQuad({-8, -8, 16, 16});
  object->AddComponent<MeshHolder>()->sharedMesh = mesh;
  object->AddComponent<MeshRenderer>()->SetSharedMaterial(Material::Create("City/HeightFog"));
  const auto fog = object->AddComponent<ObjectFogController>();
  fog->mainColor = kRed;
  fog->fogColor = kGreen;
  fog->fogSimulationSpace = FogSpace::World;
  fog->fogMinimalHeight = -5;
  fog->fogMaximalHeight = 1;
  fog->fogFalloff = 1;
  object->SetActive(true);
  // The block is written in a frame, so one must run before the camera renders, here and after
  // each change below.
  RunFrames();
  camera->Render();
  const Image image = camera->targetTexture->ReadPixels();
  // At -6.5 the row lies below the lowest height of -5, so the fog covers it fully.
  EXPECT_THAT(image.at(8, 1), IsColor(kGreen));
  const Pixel above = image.at(8, 14);
  EXPECT_GT(above.r, 100);
  EXPECT_EQ(above.g, 0);
  // Between the heights, in part: a pixel at -2.5 is 3.5 / 6 fogged.
  EXPECT_NEAR(image.at(8, 5).g, 149, 3);

  // In the object's own space the heights move with it.
  fog->fogSimulationSpace = FogSpace::Local;
  object->transform().SetPosition({0, 4, 0});
  RunFrames();
  camera->Render();
  // Moved up by 4, the wall has its local -6.5 at this pixel, which is below -5. In world space
  // the pixel would still be only partly green.
  EXPECT_THAT(camera->targetTexture->ReadPixels().at(8, 5), IsColor(kGreen));
}

TEST_F(ObjectFogTest, ScriptsReachTheFogSettingsAndTheRegistry) {
  Script script;
  // No frame runs here: Update is called by hand, and the list changes at once with each call.
  // Adding the same fog twice lists it once.
  script.Run(R"(
    local object = Host.SceneObject("Fogged")
    object:AddComponent(Host.MeshRenderer)
    local fog = object:AddComponent(ObjectFogController)
    expect(GlobalObjectFogController.Exists(), false)
    fog.fogMaximalHeight = 2.5
    fog.fogSimulationSpace = FogSpace.World
    fog:Update()
    expect(fog.mpb ~= nil, true)
    local global = Host.SceneObject("Scene fog"):AddComponent(GlobalObjectFogController)
    expect(GlobalObjectFogController.Exists(), true)
    expect(#global.controllers, 1)
    GlobalObjectFogController.RemoveFogController(fog)
    expect(#global.controllers, 0)
    GlobalObjectFogController.AddFogController(fog)
    GlobalObjectFogController.AddFogController(fog)
    expect(#global.controllers, 1)
    expect(GlobalObjectFogController.instance == global, true)
    fog.overridedFromGlobalController = true
    global.fogMaximalHeight = 9
    expect(global.mainColor, Host.Color(1, 0, 0, 1))
  )");
}

}  // namespace
}  // namespace motte::test
