#include "host/core/Describe.h"
#include "host/device/Device.h"

namespace motte::inline host {

void DescribeHostDevice(Types& types) {
  types.Class<DeviceObject>("Host.DeviceObject")
      .StaticMethod("FindClass", &Device::FindClass)
      .Property("name", &DeviceObject::name)
      .Method("Invoke", &DeviceObject::Invoke)
      .Defaults(nullptr);
}

}  // namespace motte::inline host
