#pragma once

#include "host/render/Texture.h"

namespace motte::inline host {

/// One entry of the scene's light maps: the baked light, where it comes from, and the shadow mask of the lights that
/// are mixed rather than baked.
class LightmapData final : public Object {
 public:
  /// The light that falls on a surface, as a colour. An entry without it lights nothing.
  Ref<Texture> lightmapColor;
  /// Where that light mostly comes from, as a direction packed into 0..1 in rgb, and how much of it comes from there
  /// in alpha. Read only while the scene's maps are `CombinedDirectional`.
  Ref<Texture> lightmapDir;
  /// How much of the mixed light reaches a surface, in red: 1 in full, 0 in shadow. Without one, the map holds all the
  /// light that a surface takes.
  Ref<Texture> shadowMask;
};

}  // namespace motte::inline host
