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

void FaceToCamera::OnFixedStep() {
  if (isFixUpdate) Wait();
}

void FaceToCamera::OnLateFrame() {
  if (!isFixUpdate) Wait();
}

void FaceToCamera::Wait() {
  waitTime += Clock::unscaledDeltaTime();
  if (waitTime < intervalTime) return;
  waitTime = 0;
  Turn();
}

}  // namespace motte
