/*
 * Fetches the player once, at creation, for the setters to use.
 */
#include "resources/media/CustomMediaPlayerCtrl.h"

#include "host/scene/SceneObject.h"

namespace motte {

void CustomMediaPlayerCtrl::OnCreate() { _player = GetComponent<VideoPlayer>(); }

}  // namespace motte
