#pragma once

namespace motte {

/// The light of the city's scenes.
enum class DayOrNightType { DAY, DUSK, NIGHT };

/// Flags that the sniper's scripts and scenes share.
class GlobalVariable {
 public:
  /// 1 once the sniper scene manager is made.
  static inline int SceneMode = 0;
  static inline DayOrNightType CityTimeType = DayOrNightType::DAY;
  static inline bool InGame = false;
  static inline bool IsAndroid = true;
  static inline bool IsEditor = false;
};

}  // namespace motte
