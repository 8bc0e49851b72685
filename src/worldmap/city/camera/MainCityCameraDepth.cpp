/*
 * Decides once, on the first frame, whether the camera on this object also renders a depth
 * texture. The rule itself is a static function of its three arguments, apart from the lookups
 * that feed it.
 */
#include "worldmap/city/camera/MainCityCameraDepth.h"

#include "host/render/Camera.h"
#include "host/scene/SceneObject.h"
#include "lib/script/GameGlobalData.h"
#include "platform/PlatformManager.h"

namespace motte {
namespace {

constexpr int kAndroid = 0;
/// Memory levels above this take a depth texture on Android too.
constexpr double kLowMemoryLevel = 2;

}  // namespace

bool MainCityCameraDepth::DeservesDepth(bool isGpuSkin, double memoryLevel, int loginType) {
  // With GPU skinning, level 2 on login type 0 gives false, level 3 gives true, and level 0 on
  // login type 1 gives true.
  return isGpuSkin && (memoryLevel > kLowMemoryLevel || loginType != kAndroid);
}

void MainCityCameraDepth::OnFirstFrame() {
  const GameGlobalData& data = GameGlobalData::instance();
  const Value memoryLevel = data.getLuaData("UserDeviceInfo.memoryLevel");
  // A memory level that is not a number counts as 0, the low end.
  const bool wanted =
      DeservesDepth(data.getLuaData("UserDeviceInfo.isGpuSkin") == Value(true),
                    memoryLevel.isNumber() ? memoryLevel.AsDouble() : 0, PlatformManager::instance().loginType());
  if (!wanted) return;
  // Added with OR, so depth modes already set on the camera remain.
  if (const Handle<Camera> camera = GetComponent<Camera>()) camera->depthTextureMode |= DepthTextureMode::Depth;
}

}  // namespace motte
