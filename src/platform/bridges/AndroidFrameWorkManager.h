#pragma once

#include "platform/bridges/DeviceHelperBridge.h"

namespace motte {

/// The framework's own line to the device helper class. `PlatformManager` forwards to it; scripts do not see it.
class AndroidFrameWorkManager : public DeviceHelperBridge {
 public:
  /// Makes the instance, on an object that is kept across loads, unless there is one.
  static void Init();

  static inline Handle<AndroidFrameWorkManager> instance;
};

}  // namespace motte
