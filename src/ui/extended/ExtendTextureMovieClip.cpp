/*
 * Advances by as many textures as the elapsed time covers, skipping those in between.
 */
#include "ui/extended/ExtendTextureMovieClip.h"

#include "host/scene/Clock.h"

namespace motte {

void ExtendTextureMovieClip::GoToAndPlay(int index) {
  if (index < -1 || index >= frameCount()) return;
  _curFrameIndex = index;
  isPlaying = true;
}

void ExtendTextureMovieClip::OnFixedStep() {
  const int count = frameCount();
  if (!isPlaying || count == 0 || !srcTexture) return;
  _frameTimeCount += Clock::fixedDeltaTime();
  if (_frameTimeCount < frameTime) return;

  const double framesOver = frameTime > 0 ? std::floor(static_cast<double>(_frameTimeCount) / frameTime) : 1;
  _frameTimeCount = frameTime > 0 ? std::fmod(_frameTimeCount, frameTime) : 0;
  // The index is capped first, as the list may have shrunk. From index 4 of 5 textures, two frames
  // over give 6: that wraps to 1, or stays at 4 with `isEndStop`.
  const double next = std::min(_curFrameIndex, count - 1) + framesOver;
  const bool isPastEnd = next >= count;
  _curFrameIndex = isPastEnd && isEndStop ? count - 1 : static_cast<int>(std::fmod(next, count));
  srcTexture->SetMainTexture(textureList->items[_curFrameIndex]);
  if (isPastEnd) ReachEnd(*srcTexture);
}

}  // namespace motte
