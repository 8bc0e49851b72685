/*
 * Converts between dates and Unix seconds by counting ticks from `ORIGIN_TIME`, and writes
 * durations as texts. The day form sets its prefix before the hour form, which leaves the rest of
 * the hour to the minute form. The methods keep no state, so the order of calls does not matter.
 */
#include "lib/util/TimeUtil.h"

#include <fmt/format.h>

#include <algorithm>

namespace motte {
namespace {

constexpr int64_t kMinute = 60;
constexpr int64_t kHour = 60 * kMinute;
constexpr int64_t kDay = 24 * kHour;

// Remainders go through this too, since `%` keeps the sign: -3700 % 3600 is -100, which then
// counts as 0.
int64_t Duration(int64_t seconds) { return std::max<int64_t>(seconds, 0); }

}  // namespace

int64_t TimeUtil::CurTimeSeconds(DateTime curDate) {
  // The division cuts towards zero, so half a second before `ORIGIN_TIME` also gives 0.
  return (curDate.ticks - ORIGIN_TIME.ticks) / DateTime::kTicksPerSecond;
}

DateTime TimeUtil::CreatUtcServerTime(int64_t seconds) {
  // Beyond every date, and so still refused, but too small to overflow.
  constexpr int64_t kLimit = DateTime::kMaxTicks / DateTime::kTicksPerSecond;
  return DateTime::FromTicks(ORIGIN_TIME.ticks + std::clamp(seconds, -kLimit, kLimit) * DateTime::kTicksPerSecond);
}

DateTime TimeUtil::CreatServerTime(int64_t seconds) { return CreatUtcServerTime(seconds).ToLocal(); }

int64_t TimeUtil::CreatUtcServerTime(int year, int month, int day) {
  // On a device at UTC+8, 1970-01-01 gives 28800 rather than 0.
  return CurTimeSeconds(DateTime::FromFields({year, month, day}).ToLocal());
}

std::string TimeUtil::TimeToYMDHMS(int64_t seconds, bool isUtcTime) {
  const DateTime date = isUtcTime ? CreatUtcServerTime(seconds) : CreatServerTime(seconds);
  return std::to_string(date.fields().year) + date.Format("-MM-dd HH:mm:ss");
}

std::string TimeUtil::TimeToHHMMSS(int64_t seconds, std::string_view splitor) {
  return fmt::format("{:02}{}{}", Duration(seconds) / kHour, splitor, TimeToMMSS(seconds % kHour, splitor));
}

std::string TimeUtil::TimeToMMSS(int64_t seconds, std::string_view splitor) {
  return fmt::format("{:02}{}{:02}", Duration(seconds) / kMinute, splitor, Duration(seconds) % kMinute);
}

std::string TimeUtil::TimeToDDHHMMSS(int64_t seconds, std::string_view splitor) {
  const std::string days = seconds >= kDay ? fmt::format("{}d ", seconds / kDay) : "";
  return days + TimeToHHMMSS(seconds % kDay, splitor);
}

std::string TimeUtil::TimeToDHMS(int64_t seconds) {
  std::string text;
  if (seconds >= kDay) text += fmt::format("{}d ", seconds / kDay);
  // From the largest unit down, hours and minutes stay even at 0: 86405 gives "1d 0h 0m 5s ", and
  // 3600 gives "1h 0m ". A duration of 0 gives the empty text.
  if (seconds >= kHour) text += fmt::format("{}h ", seconds % kDay / kHour);
  if (seconds >= kMinute) text += fmt::format("{}m ", seconds % kHour / kMinute);
  if (seconds % kMinute > 0) text += fmt::format("{}s ", seconds % kMinute);
  return text;
}

}  // namespace motte
