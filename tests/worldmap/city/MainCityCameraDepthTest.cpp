#include "host/render/Camera.h"
#include "host/scene/SceneObject.h"
#include "support/ScriptRuntime.h"
#include "support/Testing.h"
#include "worldmap/city/camera/MainCityCameraDepth.h"

namespace motte::test {
namespace {

/// The depth flag of a city camera that starts on a device the scripts describe.
bool DepthOn(ScriptRuntime& lua, const std::string& device) {
  lua.Run("Data.UserDeviceInfo = " + device);
  const auto camera = SceneObject::Create("Main Camera")->AddComponent<Camera>();
  camera->sceneObject().AddComponent<MainCityCameraDepth>();
  RunFrames();
  return HasFlag(camera->depthTextureMode, DepthTextureMode::Depth);
}

TEST(MainCityCameraDepthTest, OnlyDevicesRatedAbleGetADepthTexture) {
  // This build runs as an Android device.
  ScriptRuntime lua;
  EXPECT_FALSE(DepthOn(lua, "{isGpuSkin = true, memoryLevel = 2}"));
  EXPECT_TRUE(DepthOn(lua, "{isGpuSkin = true, memoryLevel = 3}"));
  EXPECT_FALSE(DepthOn(lua, "{isGpuSkin = false, memoryLevel = 3}"));
  EXPECT_FALSE(DepthOn(lua, "{memoryLevel = 5}"));
  EXPECT_FALSE(DepthOn(lua, "{isGpuSkin = true}"));
  EXPECT_FALSE(DepthOn(lua, "nil"));

  // Another platform takes it at any memory level.
  EXPECT_TRUE(MainCityCameraDepth::DeservesDepth(true, 1, 1));
  EXPECT_TRUE(MainCityCameraDepth::DeservesDepth(true, 2, 2));
  EXPECT_FALSE(MainCityCameraDepth::DeservesDepth(false, 5, 1));
  EXPECT_FALSE(MainCityCameraDepth::DeservesDepth(true, 2, 0));

  // Without a camera on its object it asks nothing of anyone.
  lua.Run("Data.UserDeviceInfo = {isGpuSkin = true, memoryLevel = 3}");
  const auto other = SceneObject::Create("Other")->AddComponent<Camera>();
  SceneObject::Create("Bare")->AddComponent<MainCityCameraDepth>();
  RunFrames();
  EXPECT_FALSE(HasFlag(other->depthTextureMode, DepthTextureMode::Depth));
}

}  // namespace
}  // namespace motte::test
