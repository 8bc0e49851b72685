#pragma once

#include "host/scene/Component.h"

namespace motte::inline host {
class Camera;
class LensFlare;
}  // namespace motte::inline host

namespace motte {

/// The scripts' switch of the lens flare on its object.
class EmitterCtrl : public Component {
 public:
  /// The camera whose images show the flare. Nothing without a flare.
  void SetCamera(Handle<Camera> camera);
  /// Turns the flare off.
  void Close();

  /// The flare on its object, taken when the component is made.
  Handle<LensFlare> emitter;

 private:
  void OnCreate() override;
};

}  // namespace motte
