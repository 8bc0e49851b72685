/*
 * Pins the time helpers to fixed numbers and to relations that hold whatever the current time is.
 * Durations are compared with literal texts, clock readings with each other, and calendar days
 * through moments built from local dates. `LocalMs` turns such a date into the Unix milliseconds
 * that the day comparisons take. A last test reaches some of the same functions from a script.
 */
#include "host/scene/Clock.h"
#include "sniper/time/TimeUtils.h"
#include "support/Script.h"
#include "support/Testing.h"

namespace motte::test {
namespace {

/// The Unix milliseconds of a local date and time.
int64_t LocalMs(const DateTime::Fields& fields) { return DateTime::FromFields(fields).ToUtc().unixMilliseconds(); }

TEST(TimeUtilsTest, DurationsAreWrittenWithTwoDigitsAtLeast) {
  using Format = std::string (*)(int64_t);
  // 3725 is 1 × 3600 + 2 × 60 + 5; without an hours field the same value gives 62 minutes. 90061
  // is one day, hour, minute and second, and `SecondFormatDdHhMm` drops that last second. Two
  // digits are a minimum: 360000 seconds are 100 hours, written in full.
  const std::vector<std::tuple<Format, int64_t, std::string>> cases{
      {&TimeUtils::SecondFormatHhMmSs, 3725, "01:02:05"},
      {&TimeUtils::SecondFormatHhMmSs2, 3725, "01h 02m 05s"},
      {&TimeUtils::SecondFormatMmSs, 3725, "62:05"},
      {&TimeUtils::SecondFormatDdHhMmSs, 90061, "01d 01h 01m 01s"},
      {&TimeUtils::SecondFormatDdHhMm, 90061, "01:01:01"},
      {&TimeUtils::SecondFormatHhMmSs, 360000, "100:00:00"},
      {&TimeUtils::SecondFormatDdHhMmSs, 0, "00d 00h 00m 00s"},
  };
  for (const auto& [format, seconds, text] : cases) EXPECT_EQ(format(seconds), text) << seconds;
  EXPECT_EQ(TimeUtils::ConvertMs(3'723'000), "01:02:03");
  EXPECT_EQ(TimeUtils::ConvertMs(3'723'000, false), "02:03");
  EXPECT_EQ(TimeUtils::ConvertMs(DateTime::FromFields({1970, 1, 2, 0, 0, 1})), 86'401'000);
}

TEST(TimeUtilsTest, ReadingsFromTheEightOClockEpochRunEightHoursBehindUnixTime) {
  // 28,800 is 8 × 3600. The equality is exact, so both readings have to come from the same second.
  EXPECT_EQ(TimeUtils::GetCurrentTimeSeconds() - TimeUtils::NowInSeconds(), 28'800);
  EXPECT_EQ(TimeUtils::GetCurrentTimeUnix() - TimeUtils::Now(), 28'800'000);
  EXPECT_EQ(TimeUtils::TimeStamp(), TimeUtils::Now());
  EXPECT_EQ(TimeUtils::GetUnixDateTime(TimeUtils::GetCurrentTimeUnix()).Format("yyyyMMdd"),
            TimeUtils::GetCurrentDate());
  const int64_t remaining = TimeUtils::GetDayRemainingTime();
  EXPECT_GT(remaining, 0);
  // A full day may remain, at midnight itself, but never zero seconds.
  EXPECT_LE(remaining, 86'400);
}

TEST(TimeUtilsTest, DaysAreComparedByLocalCalendarDate) {
  EXPECT_TRUE(TimeUtils::isNewDay(0));
  EXPECT_TRUE(TimeUtils::IsTheNextDay(0));
  const int64_t now = TimeUtils::GetCurrentTimeUnix();
  EXPECT_FALSE(TimeUtils::isNewDay(now));
  EXPECT_TRUE(TimeUtils::isNewDay(now - 86'400'000));

  // Half an hour on either side of midnight.
  const int64_t midnight = LocalMs({2026, 3, 1});
  // Both pairs lie one hour apart, so elapsed time cannot decide: only the first pair has midnight
  // between its moments.
  EXPECT_FALSE(TimeUtils::IsSameDay(midnight - 1'800'000, midnight + 1'800'000));
  EXPECT_TRUE(TimeUtils::IsSameDay(midnight + 1'800'000, midnight + 5'400'000));

  // Yesterday across the end of a month and of a year.
  const std::vector<std::tuple<DateTime::Fields, DateTime::Fields, bool>> cases{
      {{2026, 2, 28, 23}, {2026, 3, 1, 9}, true},  {{2025, 12, 31, 12}, {2026, 1, 1, 0, 30}, true},
      {{2026, 3, 14, 1}, {2026, 3, 15, 22}, true}, {{2026, 3, 15, 1}, {2026, 3, 15, 22}, false},
      {{2026, 2, 1, 12}, {2026, 3, 1, 12}, false},
  };
  // The gap in hours does not matter either: 10 hours pass in the first case and 45 in the third,
  // and both are the next day, while 21 hours within March 15 are not.
  for (const auto& [last, today, isNext] : cases) {
    EXPECT_EQ(TimeUtils::IsTheNextDay(LocalMs(last), DateTime::FromFields(today)), isNext)
        << today.year << "-" << today.month << "-" << today.day;
  }
}

TEST(TimeUtilsTest, ScriptsReachEverythingButTheTicks) {
  Script script;
  script.Run(R"(
    local T = Vantrel_Core.TimeUtils
    expect(T.SecondFormatMmSs(65), "01:05")
    expect(T.ConvertMs(3723000), "01:02:03")
    expect(T.ConvertMs(3723000, false), "02:03")
    expect(T.isNewDay(0), true)
    expect(#T.GetCurrentDate(), 8)
    expect(T.GetCurrentDate("yyyy"), os.date("%Y"))
    fails("no such member", function() return T.epoch end)
  )");
}

}  // namespace
}  // namespace motte::test
