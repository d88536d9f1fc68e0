#pragma once
// The time of day, a steady time and the local zone: the system's, or virtual ones for runs without a window.

#include <atomic>
#include <cstdint>

#include "base/calendar.h"

namespace plumfall {

// Readable from any thread.
class TimeSource {
 public:
  virtual ~TimeSource() = default;

  // Unix milliseconds. The player can set this clock, so it may jump either way.
  [[nodiscard]] virtual int64_t NowMs() const = 0;
  // Seconds since the clock was made. Never jumps, and goes on while the machine sleeps.
  [[nodiscard]] virtual double MonotonicSeconds() const = 0;
  // What the local zone adds to UTC at that instant.
  [[nodiscard]] virtual int64_t UtcOffsetMs(int64_t unixMs) const = 0;

  [[nodiscard]] DateTime LocalNow() const { return ToLocal(NowMs()); }
  [[nodiscard]] DateTime ToLocal(int64_t unixMs) const;
  [[nodiscard]] int64_t FromLocal(const DateTime& local) const;
};

// The clock of this run.
[[nodiscard]] TimeSource& Clock();

// Seconds from an unspecified start on the system's steady clock: on Linux the boot-time clock, which also counts the
// time that the machine spent suspended; elsewhere the standard steady clock.
[[nodiscard]] double SystemSteadySeconds();

class SystemClock final : public TimeSource {
 public:
  SystemClock();

  [[nodiscard]] int64_t NowMs() const override;
  [[nodiscard]] double MonotonicSeconds() const override;
  [[nodiscard]] int64_t UtcOffsetMs(int64_t unixMs) const override;

 private:
  double startSeconds_;
};

// Stands still until it is moved. Its zone is UTC until one is set.
class VirtualClock final : public TimeSource {
 public:
  // Wednesday 4 March 2026, 12:00 UTC: far from the ends of a day, a week and a month.
  static constexpr int64_t kDefaultStartMs = 1'772'625'600'000;

  explicit VirtualClock(int64_t startMs = kDefaultStartMs) : startMs_(startMs) {}

  // Time passes: both clocks move.
  void Advance(double seconds);
  // The player sets the device's clock: the steady one stays.
  void SetNowMs(int64_t unixMs);
  void ShiftWallClock(double seconds);
  void SetUtcOffsetMs(int64_t offsetMs) { utcOffsetMs_ = offsetMs; }

  [[nodiscard]] int64_t NowMs() const override;
  [[nodiscard]] double MonotonicSeconds() const override;
  [[nodiscard]] int64_t UtcOffsetMs(int64_t) const override { return utcOffsetMs_; }

 private:
  std::atomic<int64_t> startMs_;
  std::atomic<int64_t> elapsedNs_ = 0;
  std::atomic<int64_t> utcOffsetMs_ = 0;
};

}  // namespace plumfall
