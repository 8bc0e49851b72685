#include "platform/bridges/AndroidFrameWorkManager.h"

#include "host/device/Device.h"
#include "host/scene/SceneObject.h"

namespace motte {

void AndroidFrameWorkManager::Init() {
  if (instance) return;
  const Handle<SceneObject> object = SceneObject::Create(std::string(Device::kHelperObject));
  object->KeepAcrossLoads();
  instance = object->AddComponent<AndroidFrameWorkManager>();
  instance->FindActivity();
  instance->customframe = Device::FindClass(Device::kHelperClass);
  CallIfPresent(instance->customframe, "init", instance->currentActivity);
}

}  // namespace motte
