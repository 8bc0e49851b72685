#pragma once

#include "host/scene/Transform.h"
#include "ui/cameras/CameraManager.h"

namespace motte {

/// Marks where heads-up objects attach to something in the world.
class HUDTriger : public Component {
 public:
  // Where each mark's local position, taken as a point of the world, lies in the UI. They throw `Error` without the
  // mark.
  Vector3 PosTop() const { return InUI(*HUD_TOP); }
  Vector3 PosBottom() const { return InUI(*HUD_BOTTOM); }

  Handle<Transform> HUD_TOP, HUD_BOTTOM;

 private:
  static Vector3 InUI(const Transform& mark) { return CameraManager::instance().WorldToUI(mark.localPosition(), 1); }
};

}  // namespace motte
