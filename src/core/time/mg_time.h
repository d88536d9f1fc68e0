#pragma once
// The game's clock and calendar. Times are Unix milliseconds; days, weeks (from Monday) and months begin at 00:00 UTC.

#include <cstdint>
#include <functional>

#include "base/calendar.h"
#include "core/singleton.h"
#include "core/time/time_span.h"

namespace plumfall {

// It stores nothing, so every operation may be called on the class: MGTime::GetUtcTime().
class MGTime : public MasterSingleton<MGTime> {
 public:
  // Ticks count from 1 January of the year 1.
  static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

  // Hook: the device facade's wall clock. Without it, the platform's clock.
  static inline AppStatic<std::function<int64_t()>> deviceClock;

  [[nodiscard]] static int64_t GetUtcTime();
  [[nodiscard]] static bool IsNewDay(int64_t timeLogin);
  [[nodiscard]] static bool IsNewWeek(int64_t timeLogin);
  [[nodiscard]] static bool IsNewMonth(int64_t timeLogin);
  [[nodiscard]] static bool IsNewYear(int64_t timeLogin);

  [[nodiscard]] static int64_t TicksToTimestamp(int64_t ticks);
  [[nodiscard]] static int64_t TimestampToTicks(int64_t timestamp);
  [[nodiscard]] static DateTime TicksToDateTime(int64_t ticks);
  [[nodiscard]] static DateTime TimestampToDateTime(int64_t timestamp) { return DateTime::FromUnixMs(timestamp); }
  [[nodiscard]] static TimeSpan TicksToTimeSpan(int64_t ticks) { return {ticks}; }
  [[nodiscard]] static TimeSpan MillisecondsToTimeSpan(int64_t millisecond) { return TimeSpan::FromMs(millisecond); }
  [[nodiscard]] static Weekday TimestampToWeekDays(int64_t timestamp);

  // The same time of day on the latest such weekday, today included.
  [[nodiscard]] static int64_t StartOfWeek(int64_t dt, Weekday startOfWeek);
  // Midnight of that day of the month; a day that the month lacks gives its nearest one.
  [[nodiscard]] static int64_t StartOfMonth(int64_t timestamp, int startOfMonth = 1);
  // The month's last millisecond.
  [[nodiscard]] static int64_t EndOfMonth(int64_t timestamp);
};

}  // namespace plumfall
