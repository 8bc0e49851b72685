#pragma once

#include <vector>

#include "host/core/Handle.h"

namespace motte {

class WorldMapBaseQuad;

/// Advances the registered map quads once a frame, after the skinning players. Main thread only.
class WorldMapUpdateManager {
 public:
  /// Nothing when it is listed already.
  static void AddItem(Handle<WorldMapBaseQuad> behaviour);
  static void RemoveItem(Handle<WorldMapBaseQuad> behaviour);
  static void RemoveAll() { behaviourList.clear(); }
  /// Calls `UpdateHandler` of each quad that was listed when the pass began and is active in the scene, and then
  /// forgets those whose objects are gone. A handler may add or remove quads.
  static void Update();

  static inline std::vector<Handle<WorldMapBaseQuad>> behaviourList;
};

}  // namespace motte
