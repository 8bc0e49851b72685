/*
 * Describes `CameraManager` to the scripts as a class whose one shared object is reached through
 * the static property `instance`. The camera handles and the unit conversions are used on that
 * object, and `InitUICamera` is the one public method without an entry. `main_camera` alone is
 * marked read-only, so `InitMainCamera` is the way to take a new one.
 */
#include "host/core/Describe.h"
#include "host/render/Camera.h"
#include "ui/cameras/CameraManager.h"
#include "ui/toolkit/events/UICamera.h"
#include "ui/toolkit/panels/UIRoot.h"

namespace motte {

void DescribeUiCameras(Types& types) {
  types.Class<CameraManager>("CameraManager")
      .Constructor<>()
      .StaticProperty("instance", &CameraManager::instance)
      .Field("ratioWH", &CameraManager::ratioWH)
      .Field("main_camera", &CameraManager::main_camera, kScript | kReadOnly)
      .Field("ui_camera", &CameraManager::ui_camera)
      .Field("ui_uicamera", &CameraManager::ui_uicamera)
      .Field("ui_root", &CameraManager::ui_root)
      .Method("init", &CameraManager::init)
      .Method("InitMainCamera", &CameraManager::InitMainCamera)
      .Method("WorldToUI", &CameraManager::WorldToUI)
      .Method("CameraDistance", &CameraManager::CameraDistance)
      .Method("Destroy", &CameraManager::Destroy)
      .Method("ToviW", &CameraManager::ToviW)
      .Method("ToviH", &CameraManager::ToviH);
}

}  // namespace motte
