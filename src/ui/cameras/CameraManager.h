#pragma once

#include "host/core/Value.h"

namespace motte::inline host {
class Camera;
}

namespace motte {

class UICamera;
class UIRoot;

/// The cameras that the framework works with, and conversions between them. Main thread only.
class CameraManager : public Object {
 public:
  static CameraManager& instance() { return Singleton<CameraManager>(); }

  void init();
  /// Takes the camera of the object tagged "MainCamera", if there is one.
  void InitMainCamera();
  /// Takes the root of "UI Root" and the cameras of "UI Root/Camera".
  void InitUICamera();
  /// Forgets the main camera and the UI root.
  void Destroy();

  // Both throw `Error` without a main camera.
  /// Where a point of the world lies in the UI, with a z of 0.
  Vector3 WorldToUI(Vector3 point, float uiScale) const;
  float CameraDistance(Vector3 p) const;

  // The UI's size in its own units.
  int ToviW() const;
  int ToviH() const;

  /// The design's width over its height, for the scripts.
  float ratioWH = 640.0F / 1136;
  Handle<Camera> main_camera;
  Handle<Camera> ui_camera;
  Handle<UICamera> ui_uicamera;
  Handle<UIRoot> ui_root;

 private:
  int InUnits(int pixels) const;
};

}  // namespace motte
