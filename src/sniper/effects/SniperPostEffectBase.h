#pragma once

#include "host/effects/ImageEffect.h"

namespace motte::inline host {
class Material;
class Shader;
}  // namespace motte::inline host

namespace motte {

/// Base of the sniper camera's image effects; scripts know it as `PostEffectBase`.
class SniperPostEffectBase : public ImageEffect {
 public:
  /// A new material of the shader, kept out of what is saved; none without a shader or on a device that cannot run
  /// it.
  Ref<Material> CheckShaderAndCreateMaterial(const Ref<Shader>& shader) const;
};

}  // namespace motte
