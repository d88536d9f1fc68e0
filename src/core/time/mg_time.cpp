/*
 * Answers calendar questions by turning Unix milliseconds into day numbers or dates and comparing
 * those. The IsNew checks set GetUtcTime against a login time, and give false if that lies in the
 * same period or a later one.
 */
#include "core/time/mg_time.h"

#include <algorithm>

#include "platform/clock.h"

namespace plumfall {
namespace {

constexpr int kDaysPerWeek = 7;

}  // namespace

int64_t MGTime::GetUtcTime() { return *deviceClock ? (*deviceClock)() : Clock().NowMs(); }

bool MGTime::IsNewDay(int64_t timeLogin) { return DayNumber(GetUtcTime()) > DayNumber(timeLogin); }

bool MGTime::IsNewWeek(int64_t timeLogin) {
  // StartOfWeek keeps the time of day, so days are compared here, not milliseconds. A login on
  // Monday at 09:00 checked on Wednesday at 10:00 gives Monday 09:00 and Monday 10:00, which is
  // the same week.
  return DayNumber(StartOfWeek(GetUtcTime(), Weekday::Monday)) > DayNumber(StartOfWeek(timeLogin, Weekday::Monday));
}

// The start of a month carries its year, so January counts as later than the December before it.
bool MGTime::IsNewMonth(int64_t timeLogin) { return StartOfMonth(GetUtcTime()) > StartOfMonth(timeLogin); }

bool MGTime::IsNewYear(int64_t timeLogin) {
  return TimestampToDateTime(GetUtcTime()).year > TimestampToDateTime(timeLogin).year;
}

int64_t MGTime::TicksToTimestamp(int64_t ticks) { return SaturatingSubtract(ticks, kUnixEpochTicks) / kTicksPerMs; }

int64_t MGTime::TimestampToTicks(int64_t timestamp) {
  return SaturatingAdd(TimeSpan::FromMs(timestamp).ticks, kUnixEpochTicks);
}

DateTime MGTime::TicksToDateTime(int64_t ticks) { return TimestampToDateTime(TicksToTimestamp(ticks)); }

Weekday MGTime::TimestampToWeekDays(int64_t timestamp) { return TimestampToDateTime(timestamp).DayOfWeek(); }

int64_t MGTime::StartOfWeek(int64_t dt, Weekday startOfWeek) {
  // The plain difference is negative when the weekday's number is below that of the start: -1 must
  // become 6 days back.
  const int daysBack =
      PositiveModulo(static_cast<int>(TimestampToWeekDays(dt)) - static_cast<int>(startOfWeek), kDaysPerWeek);
  return SaturatingSubtract(dt, daysBack * kMsPerDay);
}

int64_t MGTime::StartOfMonth(int64_t timestamp, int startOfMonth) {
  const DateTime date = TimestampToDateTime(timestamp);
  return DateTime{date.year, date.month, std::clamp(startOfMonth, 1, DaysInMonth(date.year, date.month))}.ToUnixMs();
}

int64_t MGTime::EndOfMonth(int64_t timestamp) {
  const DateTime date = TimestampToDateTime(timestamp);
  return StartOfMonth(timestamp) + DaysInMonth(date.year, date.month) * kMsPerDay - 1;
}

}  // namespace plumfall
