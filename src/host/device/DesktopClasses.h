#pragma once

#include "host/device/DeviceObject.h"

namespace motte::inline host {

/// The device's side as a desktop has it. It has no publisher SDK.
std::vector<Ref<DeviceObject>> MakeDesktopClasses();

}  // namespace motte::inline host
