#pragma once

#include "host/render/Material.h"
#include "host/scene/Component.h"

namespace motte {

/// Sits on an atlas's template: the atlas material, and the description of its frames.
class TexturePackMaterial : public Component {
 public:
  Ref<Material> material;
  /// JSON, as `TexturePackConfig` reads it.
  std::string textureJsonConfig;
};

}  // namespace motte
