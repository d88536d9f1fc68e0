#pragma once
// Dates of the Gregorian calendar from and to Unix milliseconds. They carry no zone: for local time, add the clock's
// offset first.

#include <compare>
#include <cstdint>

namespace plumfall {

inline constexpr int64_t kMsPerSecond = 1000;
inline constexpr int64_t kMsPerMinute = 60 * kMsPerSecond;
inline constexpr int64_t kMsPerHour = 60 * kMsPerMinute;
inline constexpr int64_t kMsPerDay = 24 * kMsPerHour;

enum class Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

struct DateTime {
  // A time outside the years 1 to 9999 gives the nearest end of that range.
  [[nodiscard]] static DateTime FromUnixMs(int64_t unixMs);
  // Fields beyond their range carry over: day 32 of January is 1 February.
  [[nodiscard]] int64_t ToUnixMs() const;

  // Whether every field is in its range, the year in 1 to 9999.
  [[nodiscard]] bool IsValid() const;
  [[nodiscard]] Weekday DayOfWeek() const;
  // 1 January is 1.
  [[nodiscard]] int DayOfYear() const;
  // The midnight at which this day began.
  [[nodiscard]] DateTime Date() const { return {year, month, day}; }
  [[nodiscard]] DateTime AddMs(int64_t ms) const;

  friend auto operator<=>(const DateTime&, const DateTime&) = default;

  int year = 1970;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;
};

[[nodiscard]] int DaysInMonth(int year, int month);
// Whole days since 1970, rounded down also before it.
[[nodiscard]] int64_t DayNumber(int64_t unixMs);

}  // namespace plumfall
