#pragma once

#include <functional>

namespace motte::test {

/// Exact in binary, so sums of it compare equal.
inline constexpr double kFrameTime = 1.0 / 32;

void RunFrames(int count = 1, double step = kFrameTime);
/// Runs as many frames as make up that much time.
void RunSeconds(double seconds);
/// For work on other threads: runs frames, with a short real sleep between them, until `done` holds. False when it
/// still does not after a minute of real time. With a step of 0 no game time passes, so no game time-out can fire.
[[nodiscard]] bool RunUntil(const std::function<bool()>& done, double step = kFrameTime);
/// The same without frames.
[[nodiscard]] bool WaitUntil(const std::function<bool()>& done);

}  // namespace motte::test
