#pragma once

#include "host/core/Maths.h"
#include "host/render/Renderer.h"

namespace motte {

/// Where one renderer of a light-map set finds its light.
class RendererInfo : public Object {
 public:
  Handle<Renderer> renderer;
  /// In the set's `LightmapsColor`; -1 for none.
  int LightmapIndex = -1;
  /// As a renderer's `lightmapScaleOffset`: x and y scale its second texture coordinates, z and w are added.
  Vector4 LightmapOffsetScale{1, 1, 0, 0};
};

}  // namespace motte
