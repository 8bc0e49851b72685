#pragma once

#include <vector>

#include "host/render/Texture.h"

namespace motte::inline host {

/// The baked light maps of the scene, which renderers name by their `lightmapIndex`. Entering a scene in single mode
/// sets them to those that its file names, none when it names none; an additive scene that names some puts them in
/// their place. Main thread only.
class SceneLightmaps {
 public:
  static const std::vector<Ref<Texture>>& lightmaps();
  static void SetLightmaps(std::vector<Ref<Texture>> lightmaps);
  /// The map at that index; null for -1 and for any other index that has none.
  static Texture* At(int index);
  /// Moves on with every change of the list.
  static uint64_t version();
};

}  // namespace motte::inline host
