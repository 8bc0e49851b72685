/*
 * Connects a wall's ShaderMotionControl to the wall's own material. OnCreate looks up the renderer
 * and the control and binds two handlers, through which the control reads values and writes them
 * back; OnFrame drives it by calling UpdateMotion. Without a control nothing is bound or updated,
 * and without a renderer reads give 0 and writes are dropped.
 */
#include "siege/scene/SiegeWallBehavior.h"

#include "host/render/MeshRenderer.h"
#include "host/scene/SceneObject.h"
#include "siege/motion/ShaderMotionControl.h"

namespace motte {

void SiegeWallBehavior::OnCreate() {
  _render = GetComponent<MeshRenderer>();
  _shaderMotionControl = GetComponent<ShaderMotionControl>();
  if (!_shaderMotionControl) return;
  _shaderMotionControl->onProtertyChange = {this, &SiegeWallBehavior::OnShaderMotionChange};
  _shaderMotionControl->onGetProtertyValue = {this, &SiegeWallBehavior::OnGetProtertyValue};
}

void SiegeWallBehavior::OnFrame() {
  if (_shaderMotionControl) _shaderMotionControl->UpdateMotion();
}

void SiegeWallBehavior::OnShaderMotionChange(ShaderPropertyType protertyType, int protertyId,
                                             const std::string& /*protertyName*/, Value shaderValue) {
  const bool isColor = protertyType == ShaderPropertyType::Color;
  // Other types leave here, before the renderer is asked for the wall's own material.
  if (!isColor && protertyType != ShaderPropertyType::Float) return;
  const Ref<Material> own = _render ? _render->material() : nullptr;
  if (!own) return;
  if (isColor) {
    own->SetColor(ShaderProperty(protertyId), FromValue<Color>(shaderValue));
  } else {
    own->SetFloat(ShaderProperty(protertyId), shaderValue.AsFloat());
  }
}

Value SiegeWallBehavior::OnGetProtertyValue(ShaderPropertyType /*protertyType*/, int protertyId,
                                            const std::string& /*protertyName*/) {
  const Ref<Material> own = _render ? _render->material() : nullptr;
  return own ? own->GetFloat(ShaderProperty(protertyId)) : 0.0F;
}

}  // namespace motte
