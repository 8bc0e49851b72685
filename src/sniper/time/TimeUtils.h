#pragma once

#include <cstdint>
#include <string>

#include "host/core/DateTime.h"

namespace motte {

/// Clock readings, date tests and durations as texts for the sniper's scripts. They read the device's clock and time
/// zone, never the server's. Times in milliseconds are 64-bit; a date is a local calendar date.
class TimeUtils {
 public:
  /// 1970-01-01 08:00 UTC: the readings counted from it run 8 hours behind Unix time.
  static constexpr DateTime EPOCH_DATE_TIME{DateTime::kUnixEpochTicks + 8 * 3600 * DateTime::kTicksPerSecond};
  /// 1970-01-01 00:00, in no zone.
  static constexpr DateTime EPOCH_DATE_TIME2{DateTime::kUnixEpochTicks};
  /// The ticks of `EPOCH_DATE_TIME`.
  static constexpr int64_t epoch = EPOCH_DATE_TIME.ticks;

  /// Whole seconds since `EPOCH_DATE_TIME`.
  static int64_t NowInSeconds();
  /// Milliseconds since `EPOCH_DATE_TIME`.
  static int64_t Now();
  static int64_t TimeStamp() { return Now(); }
  /// Unix time in milliseconds.
  static int64_t GetCurrentTimeUnix();
  /// Unix time in whole seconds.
  static int64_t GetCurrentTimeSeconds();
  /// The local date and time of that Unix time in milliseconds.
  static DateTime GetUnixDateTime(int64_t milliseconds);
  /// The local time now, through `DateTime::Format`.
  static std::string GetCurrentDate(std::string_view format = "yyyyMMdd");
  /// Whole seconds to the next local midnight.
  static int64_t GetDayRemainingTime();

  // Of Unix times in milliseconds, by local calendar date.
  /// 0, or a day before today.
  static bool isNewDay(int64_t lastTime);
  /// 0, or yesterday.
  static bool IsTheNextDay(int64_t lastTime);
  /// The same, with the local time that counts as now.
  static bool IsTheNextDay(int64_t lastTime, DateTime localNow);
  static bool IsSameDay(int64_t date1, int64_t date2);

  // Durations in seconds. A number below 10 gets a leading zero; hours do not wrap without days, nor minutes in
  // "MM:SS".
  /// "01:02:05"
  static std::string SecondFormatHhMmSs(int64_t seconds);
  /// "01h 02m 05s"
  static std::string SecondFormatHhMmSs2(int64_t seconds);
  /// "62:05"
  static std::string SecondFormatMmSs(int64_t seconds);
  /// "01:01:01", days, hours and minutes.
  static std::string SecondFormatDdHhMm(int64_t seconds);
  /// "01d 01h 01m 01s"
  static std::string SecondFormatDdHhMmSs(int64_t seconds);
  /// "01:02:03" from milliseconds, or "02:03" without the hours; minutes wrap at 60 either way.
  static std::string ConvertMs(int64_t totalMs, bool withHour = true);
  /// Milliseconds from 1970-01-01 00:00 of the date's own clock, with no change of zone.
  static int64_t ConvertMs(DateTime date);

 private:
  /// The local calendar day of a Unix time, as days since 0001-01-01.
  static int64_t LocalDay(int64_t unixMilliseconds);
};

}  // namespace motte
