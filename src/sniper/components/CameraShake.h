#pragma once

#include "host/scene/Component.h"

namespace motte::inline host {
class Camera;
}

namespace motte {

/// Shakes the viewport of the camera on its object on scaled time. Once stopped it never shakes again.
class CameraShake : public Component {
 public:
  /// How hard (`sl`) and for how many seconds (`st`).
  void Shake(float sl, float st);
  /// Puts the viewport back, for good.
  void Stop();

  Handle<Camera> mainCamera;
  bool isShakeCamera = false;
  float shakeLevel = 3;
  /// Seconds left.
  float shakeTime = 0;
  /// A viewport offset is this times (level × a random share - 1), in viewport units.
  float shakeDelta = 0.001F;
  bool stop = false;

 private:
  void OnCreate() override;
  void OnFrame() override;
  void SetViewport(float x, float y) const;
};

}  // namespace motte
