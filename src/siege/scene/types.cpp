#include "host/core/Describe.h"
#include "host/scene/SceneObject.h"
#include "siege/scene/SiegeAnimatorEventTriger.h"
#include "siege/scene/SiegeWallBehavior.h"

namespace motte {

void DescribeSiegeScene(Types& types) {
  // Neither is for the scripts: templates set them up, and clip events call the forwarder by name.
  types.Class<SiegeWallBehavior, Component>("SiegeWallBehavior").Unlisted();
  types.Class<SiegeAnimatorEventTriger, Component>("SiegeAnimatorEventTriger")
      .Unlisted()
      .Method("OnAnimEvent", &SiegeAnimatorEventTriger::OnAnimEvent, kNative)
      .Field("trigerObj", &SiegeAnimatorEventTriger::trigerObj, kStored);
}

}  // namespace motte
