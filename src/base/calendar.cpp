#include "base/calendar.h"

#include <algorithm>
#include <chrono>

#include "base/saturating.h"

namespace plumfall {
namespace {

namespace chrono = std::chrono;

constexpr int kLastYear = 9999;
constexpr int kMonthsPerYear = 12;
// The first millisecond of the year 1 and the last of the year 9999.
constexpr int64_t kEarliestMs = -62'135'596'800'000;
constexpr int64_t kLatestMs = 253'402'300'799'999;

// Months beyond their range carry into the year, which stops just outside the calendar.
int64_t FirstDayOf(int year, int64_t month) {
  const int64_t months =
      std::clamp<int64_t>(int64_t{year} * kMonthsPerYear + month - 1, 0, (kLastYear + 2) * kMonthsPerYear);
  const chrono::year_month_day first =
      chrono::year(static_cast<int>(months / kMonthsPerYear)) / static_cast<int>(months % kMonthsPerYear + 1) / 1;
  return chrono::sys_days(first).time_since_epoch().count();
}

}  // namespace

DateTime DateTime::FromUnixMs(int64_t unixMs) {
  unixMs = std::clamp(unixMs, kEarliestMs, kLatestMs);
  const int64_t days = DayNumber(unixMs);
  const int64_t time = unixMs - days * kMsPerDay;
  const chrono::year_month_day date{chrono::sys_days(chrono::days(days))};
  return {.year = static_cast<int>(date.year()),
          .month = static_cast<int>(static_cast<unsigned>(date.month())),
          .day = static_cast<int>(static_cast<unsigned>(date.day())),
          .hour = static_cast<int>(time / kMsPerHour),
          .minute = static_cast<int>(time % kMsPerHour / kMsPerMinute),
          .second = static_cast<int>(time % kMsPerMinute / kMsPerSecond),
          .millisecond = static_cast<int>(time % kMsPerSecond)};
}

int64_t DateTime::ToUnixMs() const {
  return (FirstDayOf(year, month) + day - 1) * kMsPerDay + hour * kMsPerHour + minute * kMsPerMinute +
         second * kMsPerSecond + millisecond;
}

bool DateTime::IsValid() const { return FromUnixMs(ToUnixMs()) == *this; }

Weekday DateTime::DayOfWeek() const {
  return static_cast<Weekday>(chrono::weekday(chrono::sys_days(chrono::days(DayNumber(ToUnixMs())))).c_encoding());
}

int DateTime::DayOfYear() const { return SaturatingCast<int>(DayNumber(ToUnixMs()) - FirstDayOf(year, 1) + 1); }

DateTime DateTime::AddMs(int64_t ms) const { return FromUnixMs(SaturatingAdd(ToUnixMs(), ms)); }

int DaysInMonth(int year, int month) {
  return static_cast<int>(FirstDayOf(year, int64_t{month} + 1) - FirstDayOf(year, month));
}

int64_t DayNumber(int64_t unixMs) { return unixMs / kMsPerDay - (unixMs % kMsPerDay < 0 ? 1 : 0); }

}  // namespace plumfall
