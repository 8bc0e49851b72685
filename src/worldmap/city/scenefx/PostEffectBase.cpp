#include "worldmap/city/scenefx/PostEffectBase.h"

#include "host/render/Camera.h"
#include "host/scene/SceneObject.h"

namespace motte {

void PostEffectBase::OnCreate() {
  if (shader && shader->isSupported()) {
    _runUseMaterial = New<Material>(shader);
    _runUseMaterial->name = shader->name;
    if (_material) _runUseMaterial->CopyPropertiesFrom(*_material);
  }
  _myCamera = GetComponent<Camera>();
}

void PostEffectBase::OnEnable() {
  _hooked = _myCamera;
  if (_hooked) _hooked->AddImageHook({this, &PostEffectBase::RenderImage});
}

void PostEffectBase::OnDisable() {
  if (_hooked) _hooked->RemoveImageHook({this, &PostEffectBase::RenderImage});
  _hooked = {};
}

}  // namespace motte
