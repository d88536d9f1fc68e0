/*
 * Checks the number helpers at the edges where plain arithmetic would overflow or wrap: saturating
 * sums and casts, seeded random draws, and calendar conversion.
 */
#include <gtest/gtest.h>

#include <climits>

#include "base/calendar.h"
#include "base/random.h"
#include "base/saturating.h"

namespace plumfall {
namespace {

TEST(Saturating, StopsAtTheEndsOfTheType) {
  EXPECT_EQ(SaturatingAdd(INT_MAX, 1), INT_MAX);
  // The result takes the type of the first operand, so a 64-bit second one is clamped to the int
  // range.
  EXPECT_EQ(SaturatingAdd(5, INT64_MIN), INT_MIN);
  EXPECT_EQ(SaturatingSubtract(0, INT_MIN), INT_MAX);
  EXPECT_EQ(SaturatingMultiply(INT64_MAX, -2), INT64_MIN);
  EXPECT_EQ(SaturatingCast<int>(2147483648.0f), INT_MAX);
  EXPECT_EQ(SaturatingCast<int>(-1.9), -1);
  EXPECT_EQ(SaturatingCast<int>(NAN), 0);
}

TEST(Random, FollowsThePublishedSequenceOfItsAlgorithm) {
  Random random(1234567);
  EXPECT_EQ(random.NextBits(), 6457827717110365317u);
  EXPECT_EQ(random.NextBits(), 3203168211198807973u);
}

TEST(Random, IntegerRangesLeaveOutTheirSecondEnd) {
  Random random(1);
  const auto drawn = [&random](int from, int to) {
    std::set<int> values;
    for (int i = 0; i < 200; ++i) values.insert(random.Range(from, to));
    return values;
  };
  EXPECT_EQ(drawn(-1, 2), (std::set{-1, 0, 1}));
  // A reversed range counts down from its first end and still leaves out the second: 3 and 2,
  // never 1.
  EXPECT_EQ(drawn(3, 1), (std::set{2, 3}));
  EXPECT_EQ(drawn(4, 4), std::set{4});
  // The width of this range does not fit an int. The fixed seed keeps the lack of repeats among
  // 200 draws repeatable.
  EXPECT_EQ(drawn(INT_MIN, INT_MAX).size(), 200u);
}

TEST(Calendar, ConvertsBothWays) {
  // One millisecond before the epoch must round down to the previous day, not towards zero.
  const std::pair<int64_t, DateTime> cases[] = {{-1, {1969, 12, 31, 23, 59, 59, 999}},
                                                {951'782'400'000, {2000, 2, 29}},
                                                {1'772'625'600'000, {2026, 3, 4, 12}},
                                                {-62'135'596'800'000, {1, 1, 1}}};
  for (const auto& [ms, date] : cases) {
    EXPECT_EQ(DateTime::FromUnixMs(ms), date);
    EXPECT_EQ(date.ToUnixMs(), ms);
  }
  EXPECT_EQ((DateTime{2026, 3, 4}).DayOfWeek(), Weekday::Wednesday);
  EXPECT_EQ((DateTime{2024, 12, 31}).DayOfYear(), 366);
  // 2100 divides by 100 but not by 400, so it is no leap year.
  EXPECT_EQ(DaysInMonth(2100, 2), 28);
}

TEST(Calendar, WildValuesStayInsideTheCalendar) {
  EXPECT_EQ(DateTime{}.AddMs(INT64_MAX).Date(), (DateTime{9999, 12, 31}));
  EXPECT_FALSE((DateTime{2026, 2, 29}).IsValid());
  EXPECT_FALSE((DateTime{INT_MAX, INT_MAX, INT_MAX}).IsValid());
}

}  // namespace
}  // namespace plumfall
