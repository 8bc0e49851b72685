/*
 * Plays a list of sprite names on one renderer. ChangeSprite resets the state and joins the update
 * manager when there are several names; UpdateHandler then turns elapsed time into frames, and
 * StopAnimation leaves the manager again. Show looks each name up in the shared sprite table.
 */
#include "worldmap/controller/WorldMapBaseSprite.h"

#include "host/core/Maths.h"
#include "host/render/SpriteRenderer.h"
#include "host/scene/Clock.h"
#include "worldmap/controller/WorldMapController.h"
#include "worldmap/quads/WorldMapUpdateManager.h"

namespace motte {

void WorldMapBaseSprite::ChangeSprite(const std::vector<std::string>& names) {
  frameIndex = 0;
  spriteNames = names;
  waitTime = 0;
  curLoop = 0;
  stopPlay = false;
  if (names.empty()) {
    if (spriteRenderer) spriteRenderer->sprite = nullptr;
    StopAnimation();
    return;
  }
  if (!spriteRenderer) return;
  Show(0);
  if (names.size() == 1) return StopAnimation();
  isAnimation = true;
  WorldMapUpdateManager::AddItem(Handle<WorldMapBaseQuad>(this));
}

void WorldMapBaseSprite::UpdateHandler() {
  if (!isAnimation || stopPlay || !spriteRenderer || !spriteRenderer->isVisible()) return;
  waitTime += Clock::deltaTime();
  if (waitTime < frameTime) return;

  // A frame time of 0 makes the step as large as an int goes, which wraps like any other.
  const int steps = waitTime > 2 * frameTime ? FloorToInt(waitTime / frameTime) : 1;
  // With a frame time of 0.1, a wait of 0.35 gives 3 steps and keeps about 0.05, while a wait of
  // 0.15 gives 1 step and also keeps about 0.05.
  waitTime -= static_cast<float>(steps) * frameTime;
  const int64_t next = int64_t{frameIndex} + steps;
  if (next >= 0 && next < std::ssize(spriteNames)) {
    frameIndex = static_cast<int>(next);
  } else {
    // Running past the end starts at the first name and counts one round, however far it ran: with
    // 4 names, frame 3 plus 3 steps gives frame 0, not 2.
    frameIndex = 0;
    ++curLoop;
  }

  if (targetLoop >= 0 && curLoop >= targetLoop) {
    curLoop = 0;
    callBack(callBackParam);
    if (autoStop) stopPlay = true;
  }
  Show(frameIndex);
}

void WorldMapBaseSprite::Clear() {
  StopAnimation();
  callBack = nullptr;
  callBackParam = {};
}

void WorldMapBaseSprite::StopAnimation() {
  if (isAnimation) WorldMapUpdateManager::RemoveItem(Handle<WorldMapBaseQuad>(this));
  isAnimation = false;
}

void WorldMapBaseSprite::Show(int index) const {
  if (!spriteRenderer || index < 0 || index >= std::ssize(spriteNames)) return;
  if (const Ref<Sprite> sprite = WorldMapController::AllSpites->Get(spriteNames[index]).As<Sprite>()) {
    spriteRenderer->sprite = sprite;
  }
}

}  // namespace motte
