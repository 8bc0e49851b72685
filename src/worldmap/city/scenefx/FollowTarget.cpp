/*
 * Closes part of the gap each frame: at `followSmooth` 1, a 0.02 s frame closes 2% of it.
 */
#include "worldmap/city/scenefx/FollowTarget.h"

#include "host/scene/Clock.h"
#include "host/scene/Transform.h"

namespace motte {

void FollowTarget::OnFrame() {
  if (!followTarget) return;
  const float share = Clock::deltaTime() * followSmooth;
  transform().SetPosition(Lerp(transform().position(), followTarget->position(), share));
}

}  // namespace motte
