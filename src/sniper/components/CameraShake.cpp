/*
 * Offsets the camera's viewport by fresh random amounts each frame until the time set by Shake
 * runs out, then puts it back.
 */
#include "sniper/components/CameraShake.h"

#include "host/core/Random.h"
#include "host/render/Camera.h"
#include "host/scene/Clock.h"
#include "host/scene/SceneObject.h"

namespace motte {

void CameraShake::OnCreate() { mainCamera = GetComponent<Camera>(); }

// A new call replaces the level and time of a running shake.
void CameraShake::Shake(float sl, float st) {
  isShakeCamera = true;
  shakeLevel = sl;
  shakeTime = st;
}

void CameraShake::Stop() {
  stop = true;
  SetViewport(0, 0);
}

void CameraShake::OnFrame() {
  if (stop || !isShakeCamera || shakeTime <= 0) return;
  shakeTime -= Clock::deltaTime();
  if (shakeTime > 0) {
    // At level 3 and delta 0.001, a draw of 0 gives -0.001 and a draw of 1 gives 0.002.
    const float x = shakeDelta * (shakeLevel * Random::value() - 1);
    const float y = shakeDelta * (shakeLevel * Random::value() - 1);
    SetViewport(x, y);
  } else {
    SetViewport(0, 0);
    isShakeCamera = false;
  }
}

void CameraShake::SetViewport(float x, float y) const {
  if (mainCamera) mainCamera->viewport = {x, y, 1 + x, 1 + y};
}

}  // namespace motte
