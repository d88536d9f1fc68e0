/*
 * Wraps a signed 64-bit tick count and derives parts and totals from it. The parts work on whole
 * milliseconds, cut toward zero, while the floating-point totals divide the ticks themselves and
 * so keep the fraction.
 */
#pragma once
// A duration, counted in ticks of 100 nanoseconds.

#include <compare>
#include <cstdint>

#include "base/calendar.h"
#include "base/saturating.h"

namespace plumfall {

inline constexpr int64_t kTicksPerMs = 10'000;

struct TimeSpan {
  [[nodiscard]] static constexpr TimeSpan FromMs(int64_t ms) { return {SaturatingMultiply(ms, kTicksPerMs)}; }

  // The parts of "2 days, 03:04:05", all negative for a negative span.
  [[nodiscard]] constexpr int Days() const { return static_cast<int>(TotalMilliseconds() / kMsPerDay); }
  [[nodiscard]] constexpr int Hours() const { return Part(kMsPerDay, kMsPerHour); }
  [[nodiscard]] constexpr int Minutes() const { return Part(kMsPerHour, kMsPerMinute); }
  [[nodiscard]] constexpr int Seconds() const { return Part(kMsPerMinute, kMsPerSecond); }

  [[nodiscard]] constexpr int64_t TotalMilliseconds() const { return ticks / kTicksPerMs; }
  [[nodiscard]] constexpr double TotalSeconds() const { return Total(kMsPerSecond); }
  [[nodiscard]] constexpr double TotalMinutes() const { return Total(kMsPerMinute); }
  [[nodiscard]] constexpr double TotalHours() const { return Total(kMsPerHour); }
  [[nodiscard]] constexpr double TotalDays() const { return Total(kMsPerDay); }

  // Compares the ticks and, being defaulted, supplies == as well.
  friend auto operator<=>(TimeSpan, TimeSpan) = default;

  int64_t ticks = 0;

 private:
  // Drops the larger units, then counts whole ones of its own. For 93,784,000 ms (1 day,
  // 02:03:04), Hours takes the remainder 7,384,000 and divides by 3,600,000, which gives 2. The %
  // keeps the sign of a negative span.
  [[nodiscard]] constexpr int Part(int64_t wholeMs, int64_t unitMs) const {
    return static_cast<int>(TotalMilliseconds() % wholeMs / unitMs);
  }
  [[nodiscard]] constexpr double Total(int64_t unitMs) const {
    return static_cast<double>(ticks) / static_cast<double>(unitMs * kTicksPerMs);
  }
};

}  // namespace plumfall
