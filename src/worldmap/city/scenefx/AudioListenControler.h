#pragma once

#include "host/core/Maths.h"
#include "host/scene/Component.h"

namespace motte::inline host {
class BoxCollider;
class Camera;
}  // namespace motte::inline host

namespace motte {

/// Keeps its object, the one that hears, on the point of the scene's background at the centre of the screen.
class AudioListenControler : public Component {
 public:
  Handle<Camera> myCamera;
  /// The background's box: the only thing the ray from the screen's centre is tested against.
  Handle<BoxCollider> bgBox;
  /// In pixels, rounded down; taken once, when the component is made.
  Vector3 _screenCenter;

 protected:
  void OnCreate() override;

 private:
  void OnFrame() override;
};

}  // namespace motte
