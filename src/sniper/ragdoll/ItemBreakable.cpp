#include "sniper/ragdoll/ItemBreakable.h"

#include "host/physics/Shatter.h"
#include "host/scene/SceneObject.h"

namespace motte {

void ItemBreakable::OnFirstFrame() { _shatter = sceneObject().GetComponentInChildren<Shatter>(Inactive::Include); }

void ItemBreakable::Break() {
  _shatter = sceneObject().GetComponentInChildren<Shatter>(Inactive::Include);
  if (!_shatter) return;
  _shatter->fractureCenter = kFractureCenter;
  _shatter->Fragment(0);
}

}  // namespace motte
