/*
 * Registers the device object and the push notifications with `Types`, binding each `Host.` name
 * to a C++ member.
 */
#include "host/core/Describe.h"
#include "host/device/Device.h"
#include "host/device/PushNotifications.h"

namespace motte::inline host {

void DescribeHostDevice(Types& types) {
  types.Class<DeviceObject>("Host.DeviceObject")
      .StaticMethod("FindClass", &Device::FindClass)
      .Property("name", &DeviceObject::name)
      .Method("Invoke", &DeviceObject::Invoke)
      .Defaults(nullptr);

  // Each member bound here is static and works on one shared state, so a script's `SetReceiver`
  // replaces the receiver that any other caller has set.
  types.Class<PushNotifications>("Host.PushNotifications")
      .StaticMethod("Register", &PushNotifications::Register)
      .StaticMethod("Unregister", &PushNotifications::Unregister)
      .StaticProperty("isRegistered", &PushNotifications::isRegistered)
      .StaticProperty("token", &PushNotifications::token)
      .StaticMethod("SetReceiver", &PushNotifications::SetReceiver)
      .StaticMethod("Deliver", &PushNotifications::Deliver)
      .StaticProperty("heldCount", &PushNotifications::heldCount);
}

}  // namespace motte::inline host
