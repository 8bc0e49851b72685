/*
 * Gives derived effects one place to turn a shader into a material.
 */
#include "sniper/effects/SniperPostEffectBase.h"

#include "host/render/Material.h"

namespace motte {

Ref<Material> SniperPostEffectBase::CheckShaderAndCreateMaterial(const Ref<Shader>& shader) const {
  return MaterialFor(shader);
}

}  // namespace motte
