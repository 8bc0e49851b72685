/*
 * Reads the clock, compares local calendar days and turns durations into text. Day tests reduce
 * both times to whole local day numbers through LocalDay and compare those, so the time of day
 * does not matter. The formatters split a duration by integer division and remainder, and drop
 * what is smaller than their last unit.
 */
#include "sniper/time/TimeUtils.h"

#include <fmt/format.h>

#include <cstdlib>

#include "host/scene/Clock.h"

namespace motte {
namespace {

constexpr int64_t kMinute = 60;
constexpr int64_t kHour = 60 * kMinute;
constexpr int64_t kDay = 24 * kHour;

/// At least two digits.
std::string Two(int64_t number) {
  // 5 gives "05" and 12 gives "12"; a negative number gets no padding, so -3 gives "-3".
  return number >= 0 && number < 10 ? fmt::format("0{}", number) : fmt::format("{}", number);
}

}  // namespace

// The shifted epoch makes this 0 at Unix second 28800.
int64_t TimeUtils::NowInSeconds() { return (Clock::UtcNow().ticks - epoch) / DateTime::kTicksPerSecond; }

int64_t TimeUtils::Now() { return (Clock::UtcNow().ticks - epoch) / DateTime::kTicksPerMillisecond; }

int64_t TimeUtils::GetCurrentTimeUnix() { return Clock::UtcNow().unixMilliseconds(); }

int64_t TimeUtils::GetCurrentTimeSeconds() { return GetCurrentTimeUnix() / 1000; }

DateTime TimeUtils::GetUnixDateTime(int64_t milliseconds) {
  return DateTime::FromUnixMilliseconds(milliseconds).ToLocal();
}

std::string TimeUtils::GetCurrentDate(std::string_view format) { return Clock::Now().Format(format); }

int64_t TimeUtils::GetDayRemainingTime() {
  const int64_t now = Clock::Now().ticks;
  // Division cuts the time off to today's midnight, and one day is added. Exactly at midnight the
  // result is therefore a full day, 86400 seconds, not 0.
  const int64_t tomorrow = (now / DateTime::kTicksPerDay + 1) * DateTime::kTicksPerDay;
  return std::llabs(tomorrow - now) / DateTime::kTicksPerSecond;
}

int64_t TimeUtils::LocalDay(int64_t unixMilliseconds) {
  return GetUnixDateTime(unixMilliseconds).ticks / DateTime::kTicksPerDay;
}

bool TimeUtils::isNewDay(int64_t lastTime) {
  return lastTime == 0 || LocalDay(lastTime) < Clock::Now().ticks / DateTime::kTicksPerDay;
}

bool TimeUtils::IsTheNextDay(int64_t lastTime) { return IsTheNextDay(lastTime, Clock::Now()); }

bool TimeUtils::IsTheNextDay(int64_t lastTime, DateTime localNow) {
  // Days are compared, not spans of 24 hours: 23:59 and 00:01 two minutes later count as
  // consecutive, while a time two days back does not.
  return lastTime == 0 || LocalDay(lastTime) + 1 == localNow.ticks / DateTime::kTicksPerDay;
}

bool TimeUtils::IsSameDay(int64_t date1, int64_t date2) { return LocalDay(date1) == LocalDay(date2); }

std::string TimeUtils::SecondFormatHhMmSs(int64_t seconds) {
  // 3725 seconds give 1 hour, 125 / 60 = 2 minutes and 5 seconds: "01:02:05".
  return fmt::format("{}:{}:{}", Two(seconds / kHour), Two(seconds % kHour / kMinute), Two(seconds % kMinute));
}

std::string TimeUtils::SecondFormatHhMmSs2(int64_t seconds) {
  return fmt::format("{}h {}m {}s", Two(seconds / kHour), Two(seconds % kHour / kMinute), Two(seconds % kMinute));
}

std::string TimeUtils::SecondFormatMmSs(int64_t seconds) {
  return fmt::format("{}:{}", Two(seconds / kMinute), Two(seconds % kMinute));
}

std::string TimeUtils::SecondFormatDdHhMm(int64_t seconds) {
  // 90060 seconds are 1 day, 1 hour and 1 minute.
  return fmt::format("{}:{}:{}", Two(seconds / kDay), Two(seconds % kDay / kHour), Two(seconds % kHour / kMinute));
}

std::string TimeUtils::SecondFormatDdHhMmSs(int64_t seconds) {
  return fmt::format("{}d {}h {}m {}s", Two(seconds / kDay), Two(seconds % kDay / kHour),
                     Two(seconds % kHour / kMinute), Two(seconds % kMinute));
}

std::string TimeUtils::ConvertMs(int64_t totalMs, bool withHour) {
  // 3723000 ms are 62 minutes, which wrap to 2, and 3 seconds.
  const int64_t minutes = totalMs / 60'000 % 60;
  const int64_t seconds = totalMs / 1000 % 60;
  if (!withHour) return fmt::format("{}:{}", Two(minutes), Two(seconds));
  return fmt::format("{}:{}:{}", Two(totalMs / 3'600'000), Two(minutes), Two(seconds));
}

int64_t TimeUtils::ConvertMs(DateTime date) { return date.unixMilliseconds(); }

}  // namespace motte
