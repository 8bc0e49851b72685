/*
 * Converts between a single tick count and calendar fields, Unix time, local time and text. Ticks
 * are the only state, so each operation computes a new value. Calendar work goes through
 * std::chrono, which counts days from 1970, so the epoch constant is added or subtracted on the
 * way. Factories and additions throw outside the years 1 to 9999, while zone shifts stop at the
 * ends of that range.
 */
#include "host/core/DateTime.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

#include "host/core/Error.h"

namespace motte::inline host {
namespace {

using Ticks = std::chrono::duration<int64_t, std::ratio<1, DateTime::kTicksPerSecond>>;

constexpr int64_t kMaxMilliseconds = DateTime::kMaxTicks / DateTime::kTicksPerMillisecond;

[[noreturn]] void ThrowOutOfRange() { throw Error("The date is outside the years 1 to 9999"); }

// Gives local time minus UTC at that moment, daylight saving included. When the system cannot
// convert the time, the offset is 0.
int64_t ZoneOffsetTicks(int64_t utcTicks) {
  const std::time_t seconds = (utcTicks - DateTime::kUnixEpochTicks) / DateTime::kTicksPerSecond;
  std::tm local{};
  return localtime_r(&seconds, &local) ? local.tm_gmtoff * DateTime::kTicksPerSecond : 0;
}

DateTime Clamped(int64_t ticks) { return {std::clamp<int64_t>(ticks, 0, DateTime::kMaxTicks)}; }

}  // namespace

DateTime DateTime::SystemNow() {
  return {kUnixEpochTicks + std::chrono::floor<Ticks>(std::chrono::system_clock::now().time_since_epoch()).count()};
}

DateTime DateTime::FromTicks(int64_t ticks) {
  if (ticks < 0 || ticks > kMaxTicks) ThrowOutOfRange();
  return {ticks};
}

DateTime DateTime::FromFields(const Fields& fields) {
  using namespace std::chrono;
  // The raw numbers are checked as well as `date.ok()`, because chrono's month and day types are
  // narrower than int and could turn a large number into a valid one. `ok()` catches what the
  // ranges miss, such as 30 February.
  const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
  const year_month_day date{year(fields.year), month(fields.month), day(fields.day)};
  if (!within(fields.year, 1, 9999) || !within(fields.month, 1, 12) || !within(fields.day, 1, 31) || !date.ok() ||
      !within(fields.hour, 0, 23) || !within(fields.minute, 0, 59) || !within(fields.second, 0, 59) ||
      !within(fields.millisecond, 0, 999)) {
    throw Error("There is no such date and time");
  }
  const Ticks sinceEpoch = sys_days(date).time_since_epoch() + hours(fields.hour) + minutes(fields.minute) +
                           seconds(fields.second) + milliseconds(fields.millisecond);
  return {kUnixEpochTicks + sinceEpoch.count()};
}

DateTime DateTime::FromUnixMilliseconds(int64_t milliseconds) {
  return DateTime{kUnixEpochTicks}.AddMilliseconds(static_cast<double>(milliseconds));
}

DateTime DateTime::AddMilliseconds(double milliseconds) const {
  // Written as a negated `<=` so that NaN is refused too. The limit also keeps the multiplication
  // and sum below within int64.
  if (!(std::abs(milliseconds) <= kMaxMilliseconds)) ThrowOutOfRange();
  return FromTicks(ticks + std::llround(milliseconds) * kTicksPerMillisecond);
}

DateTime::Fields DateTime::fields() const {
  using namespace std::chrono;
  // Dividing before subtracting keeps dates before 1970 right: noon on 1969-12-31 gives 719161 -
  // 719162 = -1, the day before the epoch. Dividing the difference would truncate to 0.
  const year_month_day date(sys_days(days(ticks / kTicksPerDay - kUnixEpochTicks / kTicksPerDay)));
  const auto inDay = static_cast<int>(ticks % kTicksPerDay / kTicksPerMillisecond);
  return {.year = static_cast<int>(date.year()),
          .month = static_cast<int>(static_cast<unsigned>(date.month())),
          .day = static_cast<int>(static_cast<unsigned>(date.day())),
          .hour = inDay / 3'600'000,
          .minute = inDay / 60'000 % 60,
          .second = inDay / 1000 % 60,
          .millisecond = inDay % 1000};
}

DateTime DateTime::ToLocal() const { return Clamped(ticks + ZoneOffsetTicks(ticks)); }

// The inner call reads local time as UTC for a first guess, and the outer one looks up the offset
// at that guess. Say clocks go from +1 to +2 at 01:00 UTC: local 01:30 first gets +2, the guess
// 23:30 gets +1, and the result is 00:30.
DateTime DateTime::ToUtc() const { return Clamped(ticks - ZoneOffsetTicks(ticks - ZoneOffsetTicks(ticks))); }

std::string DateTime::Format(std::string_view pattern) const {
  const Fields parts = fields();
  std::string text;
  while (!pattern.empty()) {
    const char letter = pattern.front();
    const size_t run = std::min(pattern.find_first_not_of(letter), pattern.size());
    pattern.remove_prefix(run);

    const int year = run <= 2 ? parts.year % 100 : parts.year;
    // In the order of the letters in "yMdHhms". Hour 0 gives 11 % 12 + 1 = 12, and hour 13 gives
    // 24 % 12 + 1 = 1.
    const int values[] = {year,         parts.month, parts.day, parts.hour, (parts.hour + 11) % 12 + 1,
                          parts.minute, parts.second};
    if (const size_t field = std::string_view("yMdHhms").find(letter); field != std::string_view::npos) {
      text += fmt::format("{:0{}}", values[field], run);
    } else if (letter == 'f') {
      // Cuts digits without rounding: 1,239,999 ticks as "fff" is "123". A run above seven still
      // gives seven.
      text += fmt::format("{:07}", ticks % kTicksPerSecond).substr(0, run);
    } else {
      text.append(run, letter);
    }
  }
  return text;
}

}  // namespace motte::inline host
