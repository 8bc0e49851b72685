#include "sniper/components/CameraClearToBlack.h"

#include "host/render/Camera.h"
#include "host/scene/SceneObject.h"

namespace motte {

void CameraClearToBlack::OnEnable() {
  _camera = GetComponent<Camera>();
  if (!_camera) return;
  _clear = static_cast<int>(_camera->clear);
  _background = _camera->backgroundColor;
  // A camera that clears its depth anyway clears both; one that clears nothing keeps its depth.
  const bool clearsDepth = _camera->clear == host::CameraClear::Color || _camera->clear == host::CameraClear::Depth;
  _camera->clear = clearsDepth ? host::CameraClear::Color : host::CameraClear::ColorOnly;
  _camera->backgroundColor = kBlack;
}

void CameraClearToBlack::OnDisable() {
  if (!_camera) return;
  _camera->clear = static_cast<host::CameraClear>(_clear);
  _camera->backgroundColor = _background;
  _camera = {};
}

}  // namespace motte
