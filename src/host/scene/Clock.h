#pragma once

#include <cstdint>

#include "host/core/DateTime.h"

namespace motte::inline host {

/// All game time, in seconds. It follows the real clock until it is stepped; from then on only steps move it.
/// `realTime`, `Now` and `UtcNow` may be read by any thread, the rest by the main thread.
class Clock {
 public:
  /// A slow frame counts for at most this much scaled time, so that a stall is not followed by a leap.
  static constexpr float kMaxDeltaTime = 1.0F / 3;

  // As of the start of this frame. The scaled ones run at `timeScale`; inside a fixed step they are that step's.
  static float time();
  static float deltaTime();
  static float unscaledTime();
  static float unscaledDeltaTime();
  /// 1 in the first frame, 0 before it.
  static int64_t frameCount();

  static float timeScale();
  /// From 0 to 100; it counts from the next frame.
  static void SetTimeScale(float scale);
  /// The scaled time between two fixed steps; 0.02 at first.
  static float fixedDeltaTime();
  static void SetFixedDeltaTime(float seconds);

  /// Since the process started. It also runs during a frame and during a pause.
  static double realTime();
  /// The calendar time, moving with `realTime`.
  static DateTime UtcNow();
  static DateTime Now() { return UtcNow().ToLocal(); }

  /// Lets exactly that much real time pass, and detaches the clock from the real one.
  static void Step(double seconds);
  static bool isStepped();
  /// Back to the stepped clock before the first frame: every time 0, scale 1, fixed steps of 0.02. The frame count
  /// goes on from where it was. For a program that runs one test after another in a world made fresh each time.
  static void Reset();

 private:
  friend class FrameLoop;

  static void BeginFrame();
  /// True, and inside a fixed step, while one more is due in this frame.
  static bool NextFixedStep();
};

}  // namespace motte::inline host
