/*
 * Checks that the battle layer, updated by a direct StaticUpdate call and not by a thread, keeps
 * its own x and y and takes its z from the camera it follows.
 */
#include "host/render/Camera.h"
#include "host/scene/SceneObject.h"
#include "support/Testing.h"
#include "worldmap/controller/WorldMapBattleController.h"

namespace motte::test {
namespace {

TEST(WorldMapBattleControllerTest, TheLayerStaysInFrontOfItsCameraOnTheMainThread) {
  const auto camera = SceneObject::Create("Camera")->AddComponent<Camera>();
  camera->transform().SetPosition({1, 2, -30});
  const auto layer = SceneObject::Create("Battle")->AddComponent<WorldMapBattleController>();
  layer->transform().SetPosition({3, 4, 5});

  ThreadMonoBehavior::StaticUpdate();
  EXPECT_EQ(layer->transform().position(), (Vector3{3, 4, 5})) << "no camera to follow";

  layer->FollowCamera = camera;
  ThreadMonoBehavior::StaticUpdate();
  // The layer sits 10 in front of the camera: -30 + 10 = -20, and after the camera moves, -12 + 10
  // = -2.
  EXPECT_EQ(layer->transform().position(), (Vector3{3, 4, -20}));
  camera->transform().SetPosition({9, 9, -12});
  ThreadMonoBehavior::StaticUpdate();
  EXPECT_EQ(layer->transform().position(), (Vector3{3, 4, -2}));
  EXPECT_FALSE(ThreadMonoBehavior::isThreadRun());
}

}  // namespace
}  // namespace motte::test
