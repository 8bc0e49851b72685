#include "worldmap/city/scenefx/MeshLightmapSetting.h"

#include "host/render/Renderer.h"
#include "host/scene/SceneObject.h"

namespace motte {

void MeshLightmapSetting::OnCreate() {
  if (const auto renderer = GetComponent<Renderer>()) {
    renderer->lightmapIndex = lightmapIndex;
    renderer->lightmapScaleOffset = lightmapScaleOffset;
  }
  // The renderer keeps the values; there is nothing left to do.
  Destroy();
}

}  // namespace motte
