/*
 * Connects the boss to its shader motion control in both directions. On creation it resolves the
 * shader ids and binds two handlers: one gives the control its start values, the other takes every
 * change the control reports. A change goes to all the skin materials, except under one reserved
 * name, which sets the playback speed of the players instead.
 */
#include "siege/models/SiegeCompatibleBossBehavior.h"

#include <cmath>

#include "host/render/Material.h"
#include "siege/motion/ShaderMotionControl.h"

namespace motte {
namespace {

constexpr std::string_view kSpeedProperty = "movieSpeedPercent";

}  // namespace

void SiegeCompatibleBossBehavior::OnCreate() {
  SiegeBossModel::OnCreate();
  UpdateShaderName();
  // The control is optional. Without one neither handler is bound, and the light still works.
  if (_shaderMotionControl) {
    _shaderMotionControl->onProtertyChange = {this, &SiegeCompatibleBossBehavior::OnShaderMotionChange};
    _shaderMotionControl->onGetProtertyValue = {this, &SiegeCompatibleBossBehavior::OnGetProtertyValue};
  }
}

void SiegeCompatibleBossBehavior::UpdateShaderName() {
  _hitShaderColorId = ShaderProperty(hitShaderColorName).id();
  _receiveLightShaderId = ShaderProperty(receiveLightShaderName).id();
}

void SiegeCompatibleBossBehavior::Light(bool isLight) {
  for (const Ref<Material>& material : _skinMaterials) {
    material->SetFloat(ShaderProperty(_receiveLightShaderId), isLight ? 0.0F : 1.0F);
  }
}

void SiegeCompatibleBossBehavior::OnShaderMotionChange(ShaderPropertyType protertyType, int protertyId,
                                                       const std::string& protertyName, Value shaderValue) {
  // The name is tested before the type, so the reserved property never reaches a material.
  if (protertyName == kSpeedProperty) {
    // A motion's speed that is no number would stop the players' clocks for good.
    if (const float speed = shaderValue.AsFloat(); hasPlayers() && std::isfinite(speed)) WritePlaySpeed(speed);
    return;
  }
  for (const Ref<Material>& material : _skinMaterials) {
    if (protertyType == ShaderPropertyType::Color) {
      material->SetColor(ShaderProperty(protertyId), FromValue<Color>(shaderValue));
    } else if (protertyType == ShaderPropertyType::Float) {
      material->SetFloat(ShaderProperty(protertyId), shaderValue.AsFloat());
    }
  }
}

Value SiegeCompatibleBossBehavior::OnGetProtertyValue(ShaderPropertyType /*protertyType*/, int protertyId,
                                                      const std::string& protertyName) {
  // The speed starts from 1, not from what the players run at. Other values are read from the
  // first material alone, since the writes here treat all of them alike.
  if (protertyName == kSpeedProperty || _skinMaterials.empty()) return 1.0F;
  return _skinMaterials.front()->GetFloat(ShaderProperty(protertyId));
}

}  // namespace motte
