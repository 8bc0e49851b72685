/*
 * Tests the scripts of the resource map scene: the dragged camera, the drifting clouds, the fog
 * image and the search for visible ground. The fixture places a camera and a root with a quad,
 * then runs a frame so that the controller finds them. Drag tests call the quad's listener by hand
 * after moving the pointer, except one that sends raw input through the toolkit. A press records
 * the pointer, drags move the camera, and the release decides whether it glides on.
 */
#include "host/input/Input.h"
#include "host/physics/BoxCollider.h"
#include "host/render/Camera.h"
#include "host/render/MeshRenderer.h"
#include "host/scene/SceneObject.h"
#include "support/Pixels.h"
#include "support/Script.h"
#include "support/Testing.h"
#include "ui/toolkit/events/UICamera.h"
#include "ui/toolkit/events/UIEventListener.h"
#include "worldmap/city/resourcemap/ResouceMapCloudController.h"
#include "worldmap/city/resourcemap/ResourceMapCameraController.h"
#include "worldmap/city/resourcemap/ResourceMapController.h"
#include "worldmap/city/resourcemap/ResourceMapFogCameraController.h"

namespace motte::test {
namespace {

// A drag scales with the frame time, so this length is part of the expected numbers: 40 pixels
// give 40 / 30 / 4 = 1/3 of a unit.
constexpr double kThirtieth = 1.0 / 30;

/// The resource map: a main camera, and a root whose child "BgQuad" takes the player's presses and drags.
class ResourceMapTest : public Test {
 protected:
  // The order matters: the camera has its tag and position before the controller's first frame,
  // because that frame finds it and records where it stands as initPos.
  ResourceMapTest() {
    Screen::SetDisplaySize(400, 300);
    const auto object = SceneObject::Create("Main Camera");
    object->tag = "MainCamera";
    camera = object->AddComponent<Camera>();
    camera->orthographic = true;
    camera->transform().SetLocalPosition({0, 0, -10});
    const auto root = SceneObject::Create("ResourceMap");
    const auto quad = SceneObject::Create("BgQuad", root->transform());
    quad->AddComponent<BoxCollider>()->SetSize({40, 20, 0});
    map = root->AddComponent<ResourceMapController>();
    Frame();
  }

  static void Frame() { RunFrames(1, kThirtieth); }
  static void PointTo(Vector2 position) {
    Input::Deliver({.kind = InputEvent::Kind::PointerMove, .position = position});
    Frame();
  }
  /// What the toolkit tells the quad's listener.
  UIEventListener& quad() const { return *map->bgQuad->GetComponent<UIEventListener>(); }
  float x() const { return camera->transform().localPosition().x; }

  Handle<Camera> camera;
  Handle<ResourceMapController> map;
};

TEST_F(ResourceMapTest, ItFindsItsCameraAndQuadAndListensToTheQuad) {
  EXPECT_EQ(map->mainCamera, Handle<SceneObject>(camera->sceneObject()));
  ASSERT_TRUE(map->bgQuad);
  EXPECT_EQ(map->bgQuad->name, "BgQuad");
  EXPECT_EQ(map->initPos, (Vector3{0, 0, -10}));
  EXPECT_EQ(map->cameraPos, map->initPos);
  EXPECT_EQ(quad().delegateObject, Value(Handle<SceneObject>(map->sceneObject())));
  EXPECT_TRUE(quad().addPress && quad().addDrag && quad().addClick);
  quad().OnClick();
  EXPECT_EQ(x(), 0);
}

TEST_F(ResourceMapTest, ADragMovesTheCameraAndARecentReleaseGlidesForTwoSeconds) {
  PointTo({200, 150});
  quad().OnPress(true);
  EXPECT_TRUE(map->isPressed);
  EXPECT_EQ(map->lastPosition, (Vector3{200, 150, 0}));
  // 40 pixels to the left in one frame: the camera goes 40 / 30 / 4 to the right.
  PointTo({160, 150});
  quad().OnDrag({-40, 0});
  EXPECT_NEAR(x(), 1.0F / 3, 1e-5F);
  EXPECT_NEAR(map->offestX, 1.0F / 3, 1e-5F);
  EXPECT_EQ(map->offestY, 0);

  // Half a second after the last move still counts as recent; the test that holds still waits 1.1
  // s and gets no glide.
  RunSeconds(0.5);
  quad().OnPress(false);
  EXPECT_FALSE(map->isPressed);
  EXPECT_TRUE(map->isStartSlow);
  // Frames of 1/32 s from here on, so that two seconds are 64 of them exactly.
  const float released = x();
  RunFrames();
  EXPECT_NEAR(map->offestX, 0.3F, 1e-5F);
  EXPECT_NEAR(x(), released + 0.3F, 1e-5F);
  int frames = 1;
  while (map->isStartSlow && frames < 100) {
    RunFrames();
    ++frames;
  }
  // 64 frames of glide, each 10 % shorter than the one before, and one that ends it.
  EXPECT_EQ(frames, 65);
  EXPECT_EQ(map->slowAllTime, 2);
  // Each frame moves 0.9 times as far as the one before, so the path is 1/3 × (0.9 + 0.9² + … +
  // 0.9⁶⁴) = 1/3 × 9 × (1 - 0.9⁶⁴), about 2.9965.
  EXPECT_NEAR(x(), released + 1.0F / 3 * (1 - std::pow(0.9F, 64)) * 9, 1e-3F);
  const float rest = x();
  RunFrames();
  EXPECT_EQ(x(), rest);
}

TEST_F(ResourceMapTest, ThePlayersPointerDragsTheMapThroughTheToolkit) {
  camera->sceneObject().AddComponent<UICamera>()->eventType = UICamera::EventType::World;
  using Kind = InputEvent::Kind;
  Input::Deliver({.kind = Kind::PointerDown, .position = {200, 150}});
  Frame();
  EXPECT_TRUE(map->isPressed);
  for (const float at : {180.0F, 160.0F, 140.0F}) {
    Input::Deliver({.kind = Kind::PointerMove, .position = {at, 150}});
    Frame();
  }
  // At this frame length 60 pixels are worth 60 / 30 / 4 = 0.5. The lower bound leaves room for
  // movement that the toolkit uses up before it reports a drag.
  EXPECT_GT(x(), 0.2F);
  EXPECT_EQ(camera->transform().localPosition().y, 0);
  Input::Deliver({.kind = Kind::PointerUp, .position = {140, 150}});
  Frame();
  EXPECT_FALSE(map->isPressed);
  EXPECT_TRUE(map->isStartSlow);
  const float released = x();
  Frame();
  EXPECT_GT(x(), released);
}

TEST_F(ResourceMapTest, AReleaseAfterHoldingStillDoesNotGlide) {
  PointTo({200, 150});
  quad().OnPress(true);
  PointTo({200, 110});
  quad().OnDrag({0, -40});
  const float y = camera->transform().localPosition().y;
  EXPECT_NEAR(y, 1.0F / 3, 1e-5F);
  RunSeconds(1.1);
  quad().OnPress(false);
  EXPECT_FALSE(map->isStartSlow);
  Frame();
  EXPECT_EQ(camera->transform().localPosition().y, y);

  // A press and a release with no drag at all glide, on whatever the last move was.
  map->lastMoveTime = 0;
  map->offestY = 0;
  quad().OnPress(true);
  quad().OnPress(false);
  EXPECT_TRUE(map->isStartSlow);
  map->ResetSlowData();
  EXPECT_FALSE(map->isStartSlow);
  EXPECT_EQ(map->slowAllTime, 2);
}

TEST_F(ResourceMapTest, TheCameraStaysWithinTheMapsBounds) {
  PointTo({400, 300});
  quad().OnPress(true);
  // A pass moves the camera 400 / 30 / 4 = 3.33 to the right and 2.5 up, so 40 passes would reach
  // 133 and 100, far past the limits. The press in between sets the drag's start back to the upper
  // right corner.
  for (int frame = 0; frame < 40; ++frame) {
    PointTo({0, 0});
    quad().OnDrag({-400, -300});
    PointTo({400, 300});
    quad().OnPress(true);
  }
  EXPECT_EQ(camera->transform().localPosition(), (Vector3{21.8F, 5.3F, -10}));
  EXPECT_EQ(map->cameraPos, camera->transform().localPosition());
}

TEST_F(ResourceMapTest, TheCloudsDriftAcrossTheirOwnMaterial) {
  const auto object = SceneObject::Create("Clouds");
  object->AddComponent<MeshHolder>();
  const auto renderer = object->AddComponent<MeshRenderer>();
  const auto shared = Material::Create("Unlit/Transparent");
  renderer->SetSharedMaterial(shared);
  const auto clouds = object->AddComponent<ResouceMapCloudController>();
  // A frame of zero length starts the script without any drift, so the first offset can be checked
  // exactly.
  RunFrames(1, 0);
  EXPECT_EQ(clouds->render, renderer);
  EXPECT_NE(renderer->sharedMaterial(), shared);
  EXPECT_EQ(renderer->sharedMaterial()->mainTextureOffset(), (Vector2{0.2F, 0}));
  // Fifteen frames are half a second, in which the offset falls from 0.2 to 0.1, that is 0.2 a
  // second.
  for (int frame = 0; frame < 15; ++frame) Frame();
  EXPECT_NEAR(renderer->sharedMaterial()->mainTextureOffset().x, 0.1F, 1e-5F);
  EXPECT_EQ(renderer->sharedMaterial()->mainTextureOffset().y, 0);
  // The shared material keeps its offset, since the drift works on the renderer's own copy.
  EXPECT_EQ(shared->mainTextureOffset(), (Vector2{}));

  // Without a renderer there is nothing to drift.
  const auto bare = SceneObject::Create("Bare")->AddComponent<ResouceMapCloudController>();
  Frame();
  EXPECT_FALSE(bare->render);
}

TEST_F(ResourceMapTest, TheFogCamerasImageBecomesTheOverlaysTexture) {
  const auto fogCamera = MakePixelCamera(16, 16);
  fogCamera->backgroundColor = kBlue;
  fogCamera->targetTexture = New<RenderTexture>(16, 16);
  Script script;
  script.Set("fog", fogCamera->sceneObject().AddComponent<ResourceMapFogCameraController>());
  script.Run(R"(fog.material = Host.Material("Unlit/Transparent"))");
  fogCamera->Render();
  const auto controller = fogCamera->GetComponent<ResourceMapFogCameraController>();
  ASSERT_TRUE(controller->material && controller->material->mainTexture());
  EXPECT_THAT(controller->material->mainTexture()->ReadPixels().at(8, 8), IsColor(kBlue));
  EXPECT_THAT(fogCamera->targetTexture->ReadPixels().at(8, 8), IsColor(kBlue));
  EXPECT_EQ(script.Run("return fog.material"), Value(controller->material));
}

TEST_F(ResourceMapTest, TheGroundUnderTheScreensCornersIsFoundAtStart) {
  // The camera looks down at a ground plane 20 units below, and sees 8 x 6 units of it.
  camera->orthographicSize = 3;
  camera->transform().SetLocalPosition({1, 30, 2});
  camera->transform().SetRotation(Quaternion::Euler({90, 0, 0}));
  const auto ground = SceneObject::Create("Ground");
  ground->transform().SetPosition({0, 10, 0});
  const auto plane = ground->AddComponent<BoxCollider>();
  plane->SetSize({100, 0.5F, 100});
  const auto seen = SceneObject::Create("Seen")->AddComponent<ResourceMapCameraController>();
  seen->groundPlane = plane;
  RunFrames();
  EXPECT_EQ(seen->width, 400);
  EXPECT_EQ(seen->height, 300);
  // The camera at x = 1, z = 2 sees 4 units to each side and 3 up and down the screen, so the
  // corners lie at x = -3 and 5, z = -1 and 5. The box's top is at 10 + 0.5 / 2 = 10.25. The order
  // is bottom-left, bottom-right, top-left, top-right.
  EXPECT_THAT(seen->v1, IsNear(Vector3{-3, 10.25F, -1}));
  EXPECT_THAT(seen->v2, IsNear(Vector3{5, 10.25F, -1}));
  EXPECT_THAT(seen->v3, IsNear(Vector3{-3, 10.25F, 5}));
  EXPECT_THAT(seen->v4, IsNear(Vector3{5, 10.25F, 5}));

  // A corner whose ray misses keeps zero.
  plane->SetSize({8.5F, 0.5F, 100});
  ground->transform().SetPosition({4, 10, 0});
  const auto partly = SceneObject::Create("Partly")->AddComponent<ResourceMapCameraController>();
  partly->groundPlane = plane;
  RunFrames();
  EXPECT_EQ(partly->v1, (Vector3{}));
  EXPECT_THAT(partly->v2, IsNear(Vector3{5, 10.25F, -1}));
}

}  // namespace
}  // namespace motte::test
