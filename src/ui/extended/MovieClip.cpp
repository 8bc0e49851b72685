/*
 * Stops or hides a finished clip, and tells its caller whether to start over.
 */
#include "ui/extended/MovieClip.h"

#include "host/scene/SceneObject.h"

namespace motte {

bool MovieClip::ReachEnd(const Component& widget) {
  if (isEndStop) isPlaying = false;
  if (isHidePlayEnd) widget.sceneObject().SetActive(false);
  return !isEndStop;
}

}  // namespace motte
