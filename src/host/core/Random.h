#pragma once

#include <string_view>

namespace motte::inline host {

/// The one source of the randomness that shows on screen. With the setting "randomSeed" every run draws the same
/// numbers, so that screenshots repeat; without it each run starts somewhere else. Any thread may draw, but only draws
/// in a fixed order repeat.
class Random {
 public:
  static constexpr std::string_view kSeedSetting = "randomSeed";

  /// Starts the numbers again from `seed`: the same seed gives the same numbers.
  static void InitState(int seed);
  /// Starts again as a run does: from the setting when there is one.
  static void Restart();
  /// From 0 up to 1, 1 excluded.
  static float value();
  /// From `min` up to `max`, `max` excluded.
  static float Range(float min, float max);
  /// From `min` to `max`, `max` excluded; `min` when they are equal. With `max` below `min`, from `min` down to
  /// `max`, `max` excluded.
  static int Range(int min, int max);
};

}  // namespace motte::inline host
