#include "sniper/effects/SniperPostEffectBase.h"

#include "host/render/Material.h"

namespace motte {

Ref<Material> SniperPostEffectBase::CheckShaderAndCreateMaterial(const Ref<Shader>& shader) const {
  if (!shader || !shader->isSupported()) return {};
  auto material = New<Material>(shader);
  material->name = shader->name;
  return material;
}

}  // namespace motte
