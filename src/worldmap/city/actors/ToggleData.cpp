#include "worldmap/city/actors/ToggleData.h"

#include <algorithm>

#include "host/scene/Clock.h"
#include "host/scene/SceneObject.h"

namespace motte {

void ToggleData::Tick() {
  if (!child) return;
  LeaveTime += Clock::deltaTime();
  // A shrinking of no length is over at once.
  const float share = TotalTime > 0 ? LeaveTime / TotalTime : 2;
  const float scale = Lerp(FromVal, ToVal, std::min(share, 1.0F));
  child->SetLocalScale({scale, scale, scale});
  if (share <= 1) return;
  child->sceneObject().Destroy();
  child = {};
}

}  // namespace motte
