#pragma once

#include <vector>

#include "host/render/LightmapData.h"

namespace motte::inline host {

/// How shaders read the light maps.
enum class LightmapsMode {
  /// The colour alone.
  NonDirectional = 0,
  /// The colour, shaded by the surface's normal against the entry's direction map where it has one.
  CombinedDirectional = 1,
};

/// The baked light maps of the scene, which renderers name by their `lightmapIndex`. Entering a scene in single mode
/// sets them to those that its file names, none when it names none; an additive scene that names some puts them in
/// their place. Main thread only.
class SceneLightmaps {
 public:
  /// The entries' colour maps.
  static std::vector<Ref<Texture>> lightmaps();
  /// Entries of those colour maps alone.
  static void SetLightmaps(const std::vector<Ref<Texture>>& lightmaps);
  static const std::vector<Ref<LightmapData>>& data();
  static void SetData(std::vector<Ref<LightmapData>> data);
  static LightmapsMode lightmapsMode();
  static void SetLightmapsMode(LightmapsMode mode);
  /// The entry at that index, when it has a colour map; null for -1 and for any other index that has none.
  static const LightmapData* At(int index);
  /// Moves on with every change of the list.
  static uint64_t version();
};

}  // namespace motte::inline host
