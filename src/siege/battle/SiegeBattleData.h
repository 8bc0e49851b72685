#pragma once

#include <atomic>

#include "host/core/List.h"

namespace motte {

/// What the whole battle shares. The scripts write it on the main thread; the soldiers' steps on the worker thread
/// read `isBattling` and `gridSizeY`, and see a change at their next step at the latest.
class SiegeBattleData {
 public:
  /// The width of one cell of the field. Kept for the scripts only.
  static inline float gridSizeX = 0;
  /// The unit of distance: every attack, surround and back-off distance is a multiple of it. With 0, every range is 0.
  static inline std::atomic<float> gridSizeY = 0;
  /// The scripts' lists of the two sides' squads; the battle itself never reads them.
  static inline Ref<ArrayList> defendList = New<ArrayList>();
  static inline Ref<ArrayList> attackList = New<ArrayList>();
  /// While false, squads and soldiers take no decision of their own and projectiles park; script orders still work.
  static inline std::atomic<bool> isBattling = false;
};

}  // namespace motte
