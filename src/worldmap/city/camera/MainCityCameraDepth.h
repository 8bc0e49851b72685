#pragma once

#include "host/scene/Component.h"

namespace motte {

/// On the city's main camera: asks for the depth texture that depth-based effects need, on devices that the scripts
/// rate able to take it ("UserDeviceInfo.isGpuSkin" and "UserDeviceInfo.memoryLevel" of their global data).
class MainCityCameraDepth : public Component {
 public:
  /// Whether such a device gets the depth texture: one with GPU skinning and a memory level above 2, or any with GPU
  /// skinning that is no Android device (`loginType` 0).
  static bool DeservesDepth(bool isGpuSkin, double memoryLevel, int loginType);

 protected:
  void OnFirstFrame() override;
};

}  // namespace motte
