/*
 * Switches the object's tree off when it is enabled and uses a timed call to switch it on again.
 */
#include "ui/components/Delay.h"

#include "host/scene/SceneObject.h"

namespace motte {

void Delay::OnEnable() {
  // Switching the tree on in `DelayFunc` enables this component again; without this return it
  // would hide itself anew, without end.
  if (_isShowing) return;
  SetTreeActive(false);
  Invoke("DelayFunc", delayTime);
}

void Delay::DelayFunc() {
  _isShowing = true;
  SetTreeActive(true);
  _isShowing = false;
}

void Delay::SetTreeActive(bool active) const {
  for (const Handle<Transform>& each : sceneObject().GetComponentsInChildren<Transform>(Inactive::Include)) {
    if (each) each->sceneObject().SetActive(active);
  }
}

}  // namespace motte
