#pragma once

#include "host/render/Renderer.h"
#include "host/render/Sprite.h"

namespace motte::inline host {

/// Draws a sprite. Its material gets the sprite's texture as "_MainTex" and `color` as "_SpriteColor". The one that it
/// starts with has the shader "Sprite".
class SpriteRenderer final : public Renderer {
 public:
  SpriteRenderer();

  Ref<Sprite> sprite;
  Color color = kWhite;

 private:
  Mesh* shownMesh() override { return sprite ? &sprite->mesh() : nullptr; }
  void PrepareToDraw() override;
  bool mayMerge() const override { return true; }

  /// What the block held after the last `PrepareToDraw`, which need not set it again while nothing has changed.
  uint64_t _preparedBlock = 0;
  const Texture* _preparedTexture = nullptr;
  Color _preparedColor;
};

}  // namespace motte::inline host
