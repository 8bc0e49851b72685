#pragma once

#include <atomic>

#include "host/core/DateTime.h"

namespace motte {

/// Unix times as dates, durations as texts, and this frame's copy of the clock.
class TimeUtil {
 public:
  /// In seconds. The boot component sets both at the start of every frame; any thread may read them.
  static inline std::atomic<float> unscaledTime = 0;
  static inline std::atomic<float> timeScale = 1;
  static constexpr DateTime ORIGIN_TIME{DateTime::kUnixEpochTicks};

  /// Whole seconds since `ORIGIN_TIME`, with no regard to time zones.
  static int64_t CurTimeSeconds(DateTime curDate);
  // These throw `Error` for a date outside the years 1 to 9999.
  static DateTime CreatUtcServerTime(int64_t seconds);
  /// In the device's time zone.
  static DateTime CreatServerTime(int64_t seconds);
  /// The Unix time of that date's midnight, plus the device's offset from UTC.
  static int64_t CreatUtcServerTime(int year, int month, int day);
  /// "1970-01-01 00:00:00"
  static std::string TimeToYMDHMS(int64_t seconds, bool isUtcTime);

  // A negative duration is written as 0.
  /// "25:01:01"
  static std::string TimeToHHMMSS(int64_t seconds, std::string_view splitor);
  /// "1501:01"
  static std::string TimeToMMSS(int64_t seconds, std::string_view splitor);
  /// "1d 01:01:01", and without the days when there are none.
  static std::string TimeToDDHHMMSS(int64_t seconds, std::string_view splitor);
  /// "1d 1h 1m 1s ", from the largest unit that is reached, and without "0s ".
  static std::string TimeToDHMS(int64_t seconds);
};

}  // namespace motte
