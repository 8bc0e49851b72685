#pragma once

#include "host/render/SpriteRenderer.h"

namespace motte {

/// Cycles the sprite renderer of its object through a row of sprites, while a camera sees it.
class SpriteAnimator : public Component {
 public:
  std::vector<Ref<Sprite>> sprites;
  bool playAnimation = true;
  /// The least time that a sprite is shown, in scaled seconds.
  float frameTime = 0.1F;

 protected:
  void OnFirstFrame() override;

 private:
  void OnFrame() override;

  Handle<SpriteRenderer> _spriteRenderer;
  float _waitTime = 0;
  /// Of the sprite that comes next.
  size_t _frameIndex = 0;
};

}  // namespace motte
