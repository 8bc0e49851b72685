/*
 * Plays vibration kinds through Haptics and reads back from the device's helper class the pattern
 * that arrived there. The helper keeps its last pattern between calls, so comparing that one value
 * shows both that a kind played and that an unknown kind did not. A further test calls the helper
 * directly, without Haptics in between.
 */
#include "host/device/Device.h"
#include "platform/haptics/Haptics.h"
#include "support/LogCapture.h"
#include "support/Testing.h"

namespace motte::test {
namespace {

std::vector<int64_t> LastVibration() {
  return Device::FindClass(Device::kHelperClass)->Call<std::vector<int64_t>>("lastVibration");
}

TEST(HapticsTest, EachKindReachesTheDeviceHelperAsItsOwnPatternOnce) {
  std::set<std::vector<int64_t>> seen;
  for (int kind = 0; kind <= 8; ++kind) {
    const LogCapture log;
    Haptics::Haptic(kind);
    const std::vector<int64_t> pattern = LastVibration();
    const std::span<const int64_t> expected = Haptics::PatternOf(kind);
    EXPECT_EQ(pattern, std::vector(expected.begin(), expected.end())) << kind;
    ASSERT_GE(pattern.size(), 2U) << kind;
    EXPECT_EQ(pattern.size() % 2, 0U) << "waits and pulses alternate: " << kind;
    EXPECT_TRUE(std::ranges::all_of(pattern, [](int64_t ms) { return ms >= 0; })) << kind;
    // Even positions are waits and odd ones are pulses, so {0, 600} means no wait and then a pulse
    // of 600.
    EXPECT_GT(pattern[1], 0) << "it starts with a pulse: " << kind;
    EXPECT_EQ(Device::FindClass(Device::kHelperClass)->Call<int>("lastVibrationRepeat"), -1) << kind;
    EXPECT_EQ(log.Count("Vibrate ["), 1) << "the desktop logs what it would play";
    seen.insert(pattern);
  }
  EXPECT_EQ(seen.size(), 9U) << "every kind feels different";
}

TEST(HapticsTest, NoneAndUnknownKindsPlayNothing) {
  // A known kind goes first, so that the helper holds a pattern which a wrongly played kind would
  // replace.
  Haptics::Haptic(4);
  const std::vector<int64_t> before = LastVibration();
  for (const int kind : {9, -1, 10}) {
    EXPECT_TRUE(Haptics::PatternOf(kind).empty()) << kind;
    const LogCapture log;
    Haptics::Haptic(kind);
    EXPECT_EQ(log.Count("Vibrate"), 0) << kind;
    EXPECT_EQ(LastVibration(), before) << kind;
  }
  // A device without the helper is left alone.
  Device::SetClasses({});
  // Nothing is checked afterwards: the test passes if the call returns without throwing.
  Haptics::Haptic(4);
}

TEST(HapticsTest, APlainVibrationIsKeptAsAPatternOfOnePulse) {
  Device::FindClass(Device::kHelperClass)->Call("Vibrate", int64_t{600});
  EXPECT_EQ(LastVibration(), (std::vector<int64_t>{0, 600}));
}

}  // namespace
}  // namespace motte::test
