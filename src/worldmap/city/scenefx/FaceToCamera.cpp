#include "worldmap/city/scenefx/FaceToCamera.h"

#include "host/render/Camera.h"
#include "host/scene/Clock.h"
#include "host/scene/Transform.h"

namespace motte {

void FaceToCamera::InitData() {
  _targetCamera = Camera::Main();
  Turn();
}

void FaceToCamera::Turn() {
  if (!_targetCamera) return;
  const Vector3 camera = _targetCamera->transform().position();
  const Vector3 at = transform().position();
  const Vector3 target = isReverse ? at - (camera - at) : camera;
  transform().LookAt(target + lookAtOffset);
}

// A frame may hold several fixed steps, or none: each counts its own length, so that the interval is the same in
// either step.
void FaceToCamera::OnFixedStep() {
  if (isFixUpdate) Wait(Clock::fixedDeltaTime());
}

void FaceToCamera::OnLateFrame() {
  if (!isFixUpdate) Wait(Clock::unscaledDeltaTime());
}

void FaceToCamera::Wait(float seconds) {
  waitTime += seconds;
  if (waitTime < intervalTime) return;
  waitTime = 0;
  Turn();
}

}  // namespace motte
