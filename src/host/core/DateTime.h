#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace motte::inline host {

/// A calendar date and time, in ticks of 100 ns since 0001-01-01 00:00. It carries no time zone. Game code takes the
/// present from `Clock::Now()`, which tests can step.
struct DateTime {
  static constexpr int64_t kTicksPerMillisecond = 10'000;
  static constexpr int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
  static constexpr int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
  /// 1970-01-01 00:00.
  static constexpr int64_t kUnixEpochTicks = 719'162 * kTicksPerDay;
  /// The end of 9999.
  static constexpr int64_t kMaxTicks = 3'652'059 * kTicksPerDay - 1;

  struct Fields {
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0, millisecond = 0;
  };

  /// The operating system's time, in UTC.
  static DateTime SystemNow();
  // Whatever makes a date throws `Error` for one outside the years 1 to 9999.
  static DateTime FromTicks(int64_t ticks);
  static DateTime FromFields(const Fields& fields);
  static DateTime FromUnixMilliseconds(int64_t milliseconds);
  DateTime AddMilliseconds(double milliseconds) const;
  DateTime AddSeconds(double seconds) const { return AddMilliseconds(seconds * 1000); }

  Fields fields() const;
  /// 0 is Sunday.
  int dayOfWeek() const { return static_cast<int>((ticks / kTicksPerDay + 1) % 7); }
  int64_t unixMilliseconds() const { return (ticks - kUnixEpochTicks) / kTicksPerMillisecond; }

  /// Takes this time as UTC and gives it in the machine's zone.
  DateTime ToLocal() const;
  DateTime ToUtc() const;

  /// Runs of y, M, d, H, h, m, s and f stand for the fields, padded to the run's length; the rest is copied.
  std::string Format(std::string_view pattern = "yyyy-MM-dd HH:mm:ss") const;

  auto operator<=>(const DateTime&) const = default;

  int64_t ticks = 0;
};

}  // namespace motte::inline host
