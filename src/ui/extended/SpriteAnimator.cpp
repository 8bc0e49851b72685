#include "ui/extended/SpriteAnimator.h"

#include "host/scene/Clock.h"
#include "host/scene/SceneObject.h"

namespace motte {

void SpriteAnimator::OnFirstFrame() { sr = GetComponent<SpriteRenderer>(); }

void SpriteAnimator::OnFrame() {
  if (!playAnimation || !sr || !sr->isVisible() || sprites.empty()) return;
  waitTime += Clock::deltaTime();
  if (waitTime < frameTime) return;

  if (frameIndex >= sprites.size()) frameIndex = 0;
  if (sprites[frameIndex]) sr->sprite = sprites[frameIndex];
  waitTime = 0;
  ++frameIndex;
}

}  // namespace motte
