/*
 * Looks up the main and the UI camera in the scene by tag and path, and converts positions and
 * screen sizes into UI terms.
 */
#include "ui/cameras/CameraManager.h"

#include "host/render/Camera.h"
#include "host/render/Screen.h"
#include "ui/toolkit/events/UICamera.h"
#include "ui/toolkit/panels/UIRoot.h"

namespace motte {
namespace {

template <class T>
Handle<T> ComponentOf(const Handle<SceneObject>& object) {
  // An object that is absent gives an empty handle, so init() gets through a scene that lacks one.
  return object ? object->GetComponent<T>() : nullptr;
}

}  // namespace

void CameraManager::init() {
  InitMainCamera();
  InitUICamera();
}

void CameraManager::InitMainCamera() { main_camera = ComponentOf<Camera>(SceneObject::FindWithTag("MainCamera")); }

void CameraManager::InitUICamera() {
  ui_root = ComponentOf<UIRoot>(SceneObject::Find("UI Root"));
  const Handle<SceneObject> camera = SceneObject::Find("UI Root/Camera");
  ui_camera = ComponentOf<Camera>(camera);
  ui_uicamera = ComponentOf<UICamera>(camera);
}

void CameraManager::Destroy() {
  main_camera = nullptr;
  ui_root = nullptr;
}

Vector3 CameraManager::WorldToUI(Vector3 point, float uiScale) const {
  // Goes from the world through screen pixels, scaled by `uiScale`, into the UI camera's world.
  // Neither camera is tested, so both must have been found before.
  const Vector3 inUI = ui_camera->ScreenToWorldPoint(main_camera->WorldToScreenPoint(point) * uiScale);
  return {inUI.x, inUI.y, 0};
}

float CameraManager::CameraDistance(Vector3 p) const { return Distance(p, main_camera->transform().position()); }

// Without a UI root, a fixed size of 1136 by 640 is given.
int CameraManager::ToviW() const { return ui_root ? InUnits(Screen::width()) : 1136; }

int CameraManager::ToviH() const { return ui_root ? InUnits(Screen::height()) : 640; }

int CameraManager::InUnits(int pixels) const {
  // Multiplied first, so that an exact result is not rounded up by the error of a division.
  return TruncateToInt(std::ceil(static_cast<double>(ui_root->activeHeight()) * pixels / Screen::height()));
}

}  // namespace motte
