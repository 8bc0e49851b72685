#pragma once

#include "host/core/Maths.h"
#include "host/scene/Component.h"

namespace motte::inline host {
class Camera;
}

namespace motte {

/// While enabled, the camera on its object clears the colour of its target to black before it draws, and leaves its
/// depth as the camera would. The camera's own setting comes back when it is disabled.
class CameraClearToBlack : public Component {
 private:
  void OnEnable() override;
  void OnDisable() override;

  Handle<Camera> _camera;
  int _clear = 0;
  Color _background;
};

}  // namespace motte
