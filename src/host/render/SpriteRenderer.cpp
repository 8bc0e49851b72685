/*
 * Keeps the sprite's texture and colour in the renderer's property block, and skips setting them
 * while block, texture and colour are as the last call left them.
 */
#include "host/render/SpriteRenderer.h"

namespace motte::inline host {

SpriteRenderer::SpriteRenderer() {
  static const auto* const standard = new Ref<Material>(Material::Create("Sprite"));
  SetSharedMaterial(*standard);
}

void SpriteRenderer::PrepareToDraw() {
  static const ShaderProperty spriteColor("_SpriteColor");
  const Ref<Texture>& texture = sprite->texture();
  // Whoever else changes the block moves its version on.
  if (propertyBlock().version() == _preparedBlock && texture.get() == _preparedTexture && color == _preparedColor) {
    return;
  }
  propertyBlock().SetTexture(ShaderProperty::MainTexture(), texture);
  propertyBlock().SetColor(spriteColor, color);
  // Read after both sets, so that a version they move on is the one the next call compares with.
  _preparedBlock = propertyBlock().version();
  _preparedTexture = texture.get();
  _preparedColor = color;
}

}  // namespace motte::inline host
