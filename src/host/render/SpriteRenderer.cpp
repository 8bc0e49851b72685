#include "host/render/SpriteRenderer.h"

namespace motte::inline host {

SpriteRenderer::SpriteRenderer() {
  static const auto* const standard = new Ref<Material>(Material::Create("Sprite"));
  SetSharedMaterial(*standard);
}

void SpriteRenderer::PrepareToDraw() {
  static const ShaderProperty spriteColor("_SpriteColor");
  propertyBlock().SetTexture(ShaderProperty::MainTexture(), sprite->texture());
  propertyBlock().SetColor(spriteColor, color);
}

}  // namespace motte::inline host
