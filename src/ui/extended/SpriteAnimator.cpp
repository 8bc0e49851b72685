/*
 * Swaps the renderer's sprite whenever enough frame time has gathered.
 */
#include "ui/extended/SpriteAnimator.h"

#include "host/scene/Clock.h"
#include "host/scene/SceneObject.h"

namespace motte {

void SpriteAnimator::OnFirstFrame() { _spriteRenderer = GetComponent<SpriteRenderer>(); }

void SpriteAnimator::OnFrame() {
  if (!playAnimation || !_spriteRenderer || !_spriteRenderer->isVisible() || sprites.empty()) return;
  _waitTime += Clock::deltaTime();
  if (_waitTime < frameTime) return;

  if (_frameIndex >= sprites.size()) _frameIndex = 0;
  // An empty entry still takes its turn, during which the previous sprite stays.
  if (sprites[_frameIndex]) _spriteRenderer->sprite = sprites[_frameIndex];
  // Surplus time is dropped, so a slow frame skips no sprite.
  _waitTime = 0;
  ++_frameIndex;
}

}  // namespace motte
