/*
 * Prepares the material and the camera that derived effects draw with; either can be empty, so
 * they check before use.
 */
#include "worldmap/city/scenefx/PostEffectBase.h"

#include "host/render/Camera.h"

namespace motte {

void PostEffectBase::OnCreate() {
  _runUseMaterial = MaterialFor(shader);
  if (_runUseMaterial && _material) _runUseMaterial->CopyPropertiesFrom(*_material);
  _myCamera = GetComponent<Camera>();
}

}  // namespace motte
