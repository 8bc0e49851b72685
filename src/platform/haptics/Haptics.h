#pragma once

#include <cstdint>
#include <span>

namespace motte {

/// The feedback kinds that the scripts name by number.
enum class HapticTypes {
  Selection = 0,
  Success = 1,
  Warning = 2,
  Failure = 3,
  LightImpact = 4,
  MediumImpact = 5,
  HeavyImpact = 6,
  RigidImpact = 7,
  SoftImpact = 8,
  None = 9,
};

/// Plays feedback kinds as vibration patterns of the device helper. Main thread only.
class Haptics {
 public:
  /// Milliseconds, alternately off and on, starting with a wait. Empty for `None` and for a number that names no
  /// kind.
  static std::span<const int64_t> PatternOf(int kind);
  /// Sends the kind's pattern, once, to the device helper's "Vibrate". A kind without a pattern sends nothing, and so
  /// does a device without the helper.
  static void Haptic(int kind);
};

}  // namespace motte
