/*
 * Checks calendar arithmetic and countdowns against a clock that the tests set or advance
 * themselves. The date tests work on Unix milliseconds and concentrate on the edges of periods,
 * where one millisecond decides. The countdown tests let frames pass and count how often an action
 * runs.
 */
#include "core/core_test.h"
#include "core/time/mg_time.h"
#include "core/util/helper.h"
#include "core/util/sdk_util.h"

namespace plumfall {
namespace {

int64_t Ms(DateTime date) { return date.ToUnixMs(); }

using DateTest = CoreTest;
using CountdownTest = CoreTest;

TEST_F(DateTest, EachPeriodTurnsAtMidnightUtc) {
  struct Case {
    bool (*isNew)(int64_t);
    DateTime start;
    DateTime next;
  };
  // Local midnight comes seven hours before midnight UTC here, so a check by local time would
  // fail.
  platform.Time().SetUtcOffsetMs(7 * kMsPerHour);
  for (const auto& [isNew, start, next] :
       {Case{MGTime::IsNewDay, {2024, 2, 28}, {2024, 2, 29}}, Case{MGTime::IsNewWeek, {2024, 12, 30}, {2025, 1, 6}},
        Case{MGTime::IsNewMonth, {2024, 12, 1}, {2025, 1, 1}}, Case{MGTime::IsNewYear, {2024, 1, 1}, {2025, 1, 1}}}) {
    // One millisecond before the turn, neither the start of the period nor a moment still to come
    // counts as an earlier period. At the turn itself, the millisecond before does.
    platform.Time().SetNowMs(Ms(next) - 1);
    EXPECT_FALSE(isNew(Ms(start)));
    EXPECT_FALSE(isNew(Ms(next)));
    platform.Time().SetNowMs(Ms(next));
    EXPECT_TRUE(isNew(Ms(next) - 1));
  }
}

TEST_F(DateTest, CalendarArithmetic) {
  const int64_t saturday = Ms({2024, 2, 10, 10, 30});
  // Four days later is a Wednesday, which leads back to this Saturday. The time of day, 10:30, is
  // kept.
  EXPECT_EQ(MGTime::StartOfWeek(saturday + 4 * kMsPerDay, Weekday::Saturday), saturday);
  EXPECT_EQ(MGTime::StartOfWeek(saturday, Weekday::Saturday), saturday);
  EXPECT_EQ(MGTime::EndOfMonth(saturday), Ms({2024, 2, 29, 23, 59, 59, 999}));
  EXPECT_EQ(MGTime::TicksToTimestamp(MGTime::TimestampToTicks(saturday)), saturday);

  // Two days have passed by 3 January, and the 999 milliseconds do not round the seconds up.
  const TimeSpan span = MGTime::MillisecondsToTimeSpan(Ms({1970, 1, 3, 3, 4, 5, 999}));
  EXPECT_EQ((std::array{span.Days(), span.Hours(), span.Minutes(), span.Seconds()}), (std::array{2, 3, 4, 5}));
}

TEST_F(DateTest, SubDayCountsCalendarDaysAcrossALeapYear) {
  // Only one hour apart, but on different dates, so the result is 1.
  EXPECT_EQ(SdkUtil::SubDay(Ms({2025, 1, 1}) / 1000, Ms({2024, 12, 31, 23}) / 1000), 1);
  // The first argument is in milliseconds and the second in seconds, and both must be understood.
  // 29 February makes the distance two days.
  EXPECT_EQ(SdkUtil::SubDay(Ms({2024, 2, 28}), Ms({2024, 3, 1}) / 1000), -2);
}

TEST_F(CountdownTest, ItCompletesOnceAndKeepsItsTimeWhilePaused) {
  int completions = 0;
  Counter& counter = Helper::CreateCounter(0.5f, [&] { ++completions; });
  // Would add 100 if a cancelled counter still completed.
  Helper::CreateCounter(0.1f, [&] { completions += 100; }).Cancel();
  RunSeconds(0.3f);
  counter.IsPause = true;
  RunSeconds(1);
  counter.IsPause = false;
  // The running time is now 0.3 + 0.1 = 0.4 seconds. The paused second must not count, or the
  // counter would have completed.
  RunSeconds(0.1f);
  EXPECT_EQ(completions, 0);
  RunSeconds(1);
  EXPECT_EQ(completions, 1);
}

TEST_F(CountdownTest, AnActionMayRestartItsOwnCounter) {
  Counter* reused = nullptr;
  bool isDone = false;
  // A negative duration ends on the first frame. The finished counter is free again before its
  // action runs, so the inner call gets the same object. The running action still has to write its
  // result after that, so it must outlive its replacement.
  Counter& counter = Helper::CreateCounter(-1, [&] { reused = &Helper::CreateCounter(0.1f, [&] { isDone = true; }); });
  RunFrame();
  EXPECT_EQ(reused, &counter);
  RunSeconds(0.2f);
  EXPECT_TRUE(isDone);
}

}  // namespace
}  // namespace plumfall
