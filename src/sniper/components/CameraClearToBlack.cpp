#include "sniper/components/CameraClearToBlack.h"

#include "host/render/Camera.h"
#include "host/scene/SceneObject.h"

namespace motte {

void CameraClearToBlack::OnEnable() {
  _camera = GetComponent<Camera>();
  if (!_camera) return;
  _clear = static_cast<int>(_camera->clear);
  _background = _camera->backgroundColor;
  // Clearing the colour clears the depth as well, which a camera that clears its depth does anyway.
  _camera->clear = host::CameraClear::Color;
  _camera->backgroundColor = kBlack;
}

void CameraClearToBlack::OnDisable() {
  if (!_camera) return;
  _camera->clear = static_cast<host::CameraClear>(_clear);
  _camera->backgroundColor = _background;
  _camera = {};
}

}  // namespace motte
