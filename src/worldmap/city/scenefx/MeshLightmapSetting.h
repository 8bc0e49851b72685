#pragma once

#include "host/core/Maths.h"
#include "host/scene/Component.h"

namespace motte {

/// Gives its object's renderer its baked light map when the object first becomes active, and then removes itself.
class MeshLightmapSetting : public Component {
 public:
  /// Which of the scene's light maps.
  int lightmapIndex = -1;
  /// Of the renderer's second texture coordinates into that light map: x and y scale them, z and w move them.
  Vector4 lightmapScaleOffset{1, 1, 0, 0};

 protected:
  void OnCreate() override;
};

}  // namespace motte
