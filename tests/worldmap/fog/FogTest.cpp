/*
 * Covers the fog pieces of the world map: single elements, the layer that follows a camera, the
 * screen overlay, the fog camera's image and the rippling ground grid. Elements and the following
 * layer are advanced by a frame plus the worker-thread pass, the overlay and the ground grid by
 * plain frames, and the fog camera by rendering it directly. Expected meshes are written out
 * vertex by vertex, so a change of vertex order fails here even if the picture stays the same.
 */
#include <algorithm>

#include "host/render/Drawing.h"
#include "host/render/MeshRenderer.h"
#include "host/scene/SceneObject.h"
#include "support/Frames.h"
#include "support/Pixels.h"
#include "support/Script.h"
#include "worldmap/fog/FogCameraController.h"
#include "worldmap/fog/FogElementSetting.h"
#include "worldmap/fog/FogFollowCamera.h"
#include "worldmap/fog/FogGroundMesh.h"
#include "worldmap/fog/WorldMapFogController.h"

namespace motte::test {
namespace {

class FogTest : public Test {
 protected:
  static Handle<FogElementSetting> MakeElement(float delay = 0) {
    const auto object = SceneObject::Create("Fog");
    // The depth has to be set before the component is added, because initZPos is expected to hold
    // this 4 without a frame having run.
    object->transform().SetLocalPosition({0, 0, 4});
    object->AddComponent<MeshHolder>();
    const auto element = object->AddComponent<FogElementSetting>();
    element->SetDelayTime(delay);
    return element;
  }
  static const Mesh& MeshOf(const Component& component) { return *component.GetComponent<MeshHolder>()->sharedMesh; }
  /// One frame, then the frame step's pass over the worker-thread behaviours.
  static void Step(double seconds = kFrameTime) {
    // A frame alone does not bring an element up to date; its update belongs to the pass that
    // follows. The Lua test keeps the same order by calling CustomUpdate after each frame.
    RunFrames(1, seconds);
    ThreadMonoBehavior::StaticUpdate();
  }
};

TEST_F(FogTest, AnElementIsAUnitSquareInItsGrey) {
  const auto element = MakeElement();
  // This reference is kept across the steps below, so the element must rewrite its mesh in place
  // and not swap in a new one.
  const Mesh& mesh = MeshOf(*element);
  EXPECT_EQ(mesh.vertices(),
            (std::vector<Vector3>{{-0.5F, 0.5F, 0}, {-0.5F, -0.5F, 0}, {0.5F, 0.5F, 0}, {0.5F, -0.5F, 0}}));
  EXPECT_EQ(mesh.uvs(), (std::vector<Vector2>{{0, 1}, {0, 0}, {1, 1}, {1, 0}}));
  // Vertices run top-left, bottom-left, top-right, bottom-right. Both triangles share the diagonal
  // from 1 to 2 and turn clockwise with x to the right and y up.
  EXPECT_EQ(mesh.triangles(), (std::vector<int>{1, 2, 3, 2, 1, 0}));
  EXPECT_EQ(mesh.colors(), std::vector(4, Color{0, 0, 0, 1}));
  EXPECT_EQ(element->initZPos, 4);

  // The first frame builds it once more; after that only a new grey does.
  element->mValue = 0.25F;
  Step();
  EXPECT_EQ(element->prevValue, 0.25F);
  EXPECT_EQ(mesh.colors(), std::vector(4, Color{0.25F, 0.25F, 0.25F, 1}));
  // Red is a colour no grey can produce, so a rebuild would wipe it out. It survives the step in
  // which 0.25 is merely assigned again.
  const auto marked = std::vector(4, kRed);
  element->GetComponent<MeshHolder>()->mesh()->SetColors(marked);
  element->mValue = 0.25F;
  Step();
  EXPECT_EQ(mesh.colors(), marked);
  element->mValue = 0.75F;
  Step();
  EXPECT_EQ(mesh.colors(), std::vector(4, Color{0.75F, 0.75F, 0.75F, 1}));
}

TEST_F(FogTest, AnElementWithADelayGoesOnceItHasPassed) {
  const auto kept = MakeElement();
  const auto timed = MakeElement(0.5F);
  // Set after the element was made: the countdown starts from the setting.
  const auto late = MakeElement();
  late->SetDelayTime(1);
  // Fifteen steps must fall short of the 0.5 second delay and the sixteenth must reach it, so the
  // outcome depends on the length of kFrameTime.
  for (int frame = 1; frame < 16; ++frame) Step();
  EXPECT_TRUE(timed);
  Step();
  // A frame of zero length lets the removal take effect without using up any of the other
  // element's delay.
  RunFrames(1, 0);
  EXPECT_FALSE(timed);
  EXPECT_TRUE(late);
  for (int frame = 0; frame < 16; ++frame) Step();
  RunFrames(1, 0);
  EXPECT_FALSE(late);
  // A delay of 0 means no countdown at all, not removal at once.
  for (int frame = 0; frame < 100; ++frame) Step();
  EXPECT_TRUE(kept);
}

TEST_F(FogTest, TheFogLayerKeepsInFrontOfItsCamera) {
  const auto camera = MakePixelCamera(64, 48);
  camera->transform().SetPosition({1, 2, -30});
  const auto layer = SceneObject::Create("Fog layer")->AddComponent<FogFollowCamera>();
  layer->transform().SetPosition({5, 6, 0});
  Step();
  EXPECT_EQ(layer->transform().position(), (Vector3{5, 6, 0}));
  layer->FollowCamera = camera;
  layer->zOffset = 12;
  Step();
  // Only z follows the camera: -30 + 12 = -18, while x and y keep the layer's own 5 and 6.
  EXPECT_EQ(layer->transform().position(), (Vector3{5, 6, -18}));
}

TEST_F(FogTest, TheOverlayCoversTheWorldCamerasView) {
  // The display's shape decides the quad's width: 60 / 40 = 1.5, and a half-height of 5 gives a
  // half-width of 7.5. It must be set before the overlay is activated, which is when the quad is
  // built.
  Screen::SetDisplaySize(60, 40);
  const auto world = SceneObject::Create("World camera")->AddComponent<Camera>();
  world->orthographic = true;
  world->orthographicSize = 5;
  // Its fields arrive before it is made, as from a scene.
  const auto object = SceneObject::Create("Overlay");
  object->SetActive(false);
  const auto overlay = object->AddComponent<WorldMapFogController>();
  overlay->worldCamera = world;
  overlay->fogMaterial = Material::Create("Unlit/Transparent");
  object->SetActive(true);
  ASSERT_TRUE(overlay->screenMesh);
  EXPECT_EQ(overlay->meshFilter->sharedMesh, overlay->screenMesh);
  EXPECT_EQ(overlay->meshRenderer->sharedMaterial(), overlay->fogMaterial);
  EXPECT_EQ(overlay->screenMesh->vertices(),
            (std::vector<Vector3>{{-7.5F, 5, 0}, {-7.5F, -5, 0}, {7.5F, 5, 0}, {7.5F, -5, 0}}));
  EXPECT_EQ(overlay->screenMesh->uvs(), (std::vector<Vector2>{{0, 1}, {0, 0}, {1, 1}, {1, 0}}));

  // Sized once.
  world->orthographicSize = 10;
  RunFrames();
  EXPECT_EQ(overlay->screenMesh->vertices()[0], (Vector3{-7.5F, 5, 0}));
  // Without a camera there is no quad.
  EXPECT_FALSE(SceneObject::Create("Bare")->AddComponent<WorldMapFogController>()->screenMesh);
}

TEST_F(FogTest, TheFogCamerasImageBecomesTheMaterialsTextureAndGoesOnUnchanged) {
  const auto fogCamera = MakePixelCamera(16, 16);
  fogCamera->backgroundColor = kBlue;
  fogCamera->targetTexture = New<RenderTexture>(16, 16);
  const auto controller = fogCamera->sceneObject().AddComponent<FogCameraController>();
  controller->material = Material::Create("Unlit/Transparent");
  // The controller sits on the camera's own object and takes part in this render: the material
  // receives the image, and the target texture must still end up with the same blue.
  fogCamera->Render();
  const Ref<Texture> image = controller->material->mainTexture();
  ASSERT_TRUE(image);
  EXPECT_THAT(image->ReadPixels().at(8, 8), IsColor(kBlue));
  EXPECT_THAT(fogCamera->targetTexture->ReadPixels().at(8, 8), IsColor(kBlue));

  // Disabled, it lets the camera's images pass by.
  controller->SetEnabled(false);
  // Cleared first, so a texture found after the next render could only have been put there by the
  // disabled controller.
  controller->material->SetMainTexture(nullptr);
  fogCamera->backgroundColor = kGreen;
  fogCamera->Render();
  EXPECT_FALSE(controller->material->mainTexture());
  EXPECT_THAT(fogCamera->targetTexture->ReadPixels().at(8, 8), IsColor(kGreen));
}

TEST_F(FogTest, TheGroundFogIsAGridThatRipplesAroundADriftingCentre) {
  const auto object = SceneObject::Create("Ground fog");
  object->AddComponent<MeshHolder>()->sharedMesh = New<Mesh>();
  const auto ground = object->AddComponent<FogGroundMesh>();
  RunFrames();
  ASSERT_TRUE(ground->meshInitialized);
  const Mesh& mesh = MeshOf(*ground);
  // Five cells a side need 6 × 6 = 36 vertices, and 25 cells of two triangles give 150 indices.
  ASSERT_EQ(mesh.vertices().size(), 36U);
  EXPECT_EQ(mesh.triangles().size(), 150U);
  EXPECT_EQ(std::vector(mesh.triangles().begin(), mesh.triangles().begin() + 6), (std::vector<int>{0, 6, 1, 6, 7, 1}));
  EXPECT_EQ(mesh.triangles().back(), 29);
  // Vertex 8 is column 2 of row 1, since a row holds six: 2 / 5 = 0.4 and 1 / 5 = 0.2.
  EXPECT_EQ(mesh.uvs()[8], (Vector2{0.4F, 0.2F}));
  EXPECT_EQ(mesh.colors()[3], (Color{0, 0, 0, 0}));
  EXPECT_EQ(mesh.colors()[8], (Color{0.5F, 0, 0, 0}));
  EXPECT_EQ(mesh.colors()[35], (Color{1, 0, 0, 0}));
  EXPECT_EQ(mesh.vertices()[35].x, 5);
  EXPECT_EQ(mesh.vertices()[35].z, 5);

  // It rippled in the frame that built it, with the phase at 0 and the centre at the origin.
  EXPECT_FLOAT_EQ(mesh.vertices()[0].y, 0.125F);
  // Vertex 1 lies one unit from the centre, which puts 2 into the sine, so its height is about
  // 0.239. Adding 1 to the sine keeps the heights from going below zero.
  EXPECT_FLOAT_EQ(mesh.vertices()[1].y, 0.125F * (std::sin(2.0F) + 1));
  EXPECT_FLOAT_EQ(ground->kk, 0.02F);

  // The centre turns back only after it has passed 5, so the bounds leave room for a small
  // overshoot at both ends.
  float low = ground->currPt.x, high = low;
  for (int frame = 0; frame < 800; ++frame) {
    RunFrames();
    low = std::min(low, ground->currPt.x);
    high = std::max(high, ground->currPt.x);
  }
  EXPECT_GT(high, 5);
  EXPECT_LT(high, 5.04F);
  EXPECT_GT(low, -0.03F);
  EXPECT_LT(low, 0.01F);
}

TEST_F(FogTest, AnEmptyGroundFogGridIsDefined) {
  const auto object = SceneObject::Create("Ground fog");
  object->AddComponent<MeshHolder>()->sharedMesh = New<Mesh>();
  const auto ground = object->AddComponent<FogGroundMesh>();
  // The sizes can still be set here because the grid is built in the first frame, not when the
  // component is added. Negative counts act as 0, leaving (0 + 1) × (0 + 1) = 1 vertex, whose
  // texture coordinate must be 0 and not the result of 0 / 0.
  ground->rowCount = 0;
  ground->colCount = -3;
  RunFrames(2);
  EXPECT_EQ(MeshOf(*ground).vertices().size(), 1U);
  EXPECT_EQ(MeshOf(*ground).uvs(), (std::vector<Vector2>{{0, 0}}));
  EXPECT_TRUE(MeshOf(*ground).triangles().empty());

  // Without a mesh to take it stays still.
  const auto bare = SceneObject::Create("Bare")->AddComponent<FogGroundMesh>();
  RunFrames(2);
  EXPECT_FALSE(bare->meshInitialized);
  EXPECT_EQ(bare->kk, 0);
}

// The script calls CustomUpdate itself in place of the worker-thread pass. Eight updates, one
// before the colour check and seven in the loop, use up the 0.25 seconds, and one more frame
// completes the removal.
TEST_F(FogTest, ScriptsSetAnElementsGreyAndDelay) {
  Script script;
  script.Run(R"(
    local object = Host.SceneObject("Fog")
    object:AddComponent(Host.MeshHolder)
    local element = object:AddComponent(FogElementSetting)
    element.mValue = 0.5
    element.delayTime = 0.25
    frames(1)
    element:CustomUpdate()
    expect(object:GetComponent(Host.MeshHolder).mesh.colors[1].r, 0.5)
    for _ = 1, 7 do
      frames(1)
      element:CustomUpdate()
    end
    frames(1)
    expect(Host.Object.IsAlive(object), false)
    fails("currDelay", function() return element.currDelay end)
  )");
}

}  // namespace
}  // namespace motte::test
