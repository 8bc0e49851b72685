#include "sniper/ragdoll/ItemBreakable.h"

#include "host/physics/Shatter.h"
#include "host/scene/SceneObject.h"

namespace motte {

void ItemBreakable::OnFirstFrame() { _shatter = sceneObject().GetComponentInChildren<Shatter>(); }

void ItemBreakable::Break() {
  // A shattered object is put away: it is not broken a second time.
  _shatter = sceneObject().GetComponentInChildren<Shatter>();
  if (!_shatter) return;
  _shatter->fractureCenter = kFractureCenter;
  _shatter->Fragment(0);
}

}  // namespace motte
