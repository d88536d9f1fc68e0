/*
 * Supplies wall time, steady time and zone offsets, from the system or from a virtual clock moved
 * by hand. Conversions between UTC and local time sit in the base class and rest on the offset
 * that the concrete clock gives for an instant. The virtual clock derives both of its times from
 * one elapsed count, so they advance together.
 */
#include "platform/clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include "base/saturating.h"

namespace plumfall {
namespace {

constexpr int64_t kNsPerMs = 1'000'000;
constexpr double kNsPerSecond = 1e9;

double StandardSteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

// The standard steady clock stops while a Linux machine is suspended; its boot-time clock runs on.
double SystemSteadySeconds() {
#ifdef CLOCK_BOOTTIME
  // Headers may define the clock while the running kernel lacks it, so it is probed once and the
  // answer kept.
  static const bool hasBootTime = [] {
    timespec probe{};
    return clock_gettime(CLOCK_BOOTTIME, &probe) == 0;
  }();
  timespec now{};
  if (hasBootTime && clock_gettime(CLOCK_BOOTTIME, &now) == 0) {
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / kNsPerSecond;
  }
#endif
  return StandardSteadySeconds();
}

DateTime TimeSource::ToLocal(int64_t unixMs) const {
  return DateTime::FromUnixMs(SaturatingAdd(unixMs, UtcOffsetMs(unixMs)));
}

// The offset belongs to the instant that is being sought, so a first guess finds it.
int64_t TimeSource::FromLocal(const DateTime& local) const {
  // Where the offset goes from +1 h to +2 h at 01:00 UTC, local 01:30 first gives the guess 23:30
  // UTC; the offset there is +1 h, so the result is 00:30 UTC. One lookup alone would be an hour
  // early.
  const int64_t localMs = local.ToUnixMs();
  return localMs - UtcOffsetMs(localMs - UtcOffsetMs(localMs));
}

// localtime_r need not load the zone itself, hence tzset here.
SystemClock::SystemClock() : startSeconds_(SystemSteadySeconds()) { tzset(); }

int64_t SystemClock::NowMs() const {
  return std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

double SystemClock::MonotonicSeconds() const { return SystemSteadySeconds() - startSeconds_; }

int64_t SystemClock::UtcOffsetMs(int64_t unixMs) const {
  const std::time_t seconds = unixMs / kMsPerSecond;
  std::tm local{};
  return localtime_r(&seconds, &local) ? local.tm_gmtoff * kMsPerSecond : 0;
}

void VirtualClock::Advance(double seconds) {
  elapsedNs_ = SaturatingAdd(elapsedNs_.load(), SaturatingCast<int64_t>(std::round(seconds * kNsPerSecond)));
}

// Moves the start, not the elapsed time, so the steady clock is undisturbed: with 5 s elapsed,
// setting 100,000 ms stores a start of 95,000.
void VirtualClock::SetNowMs(int64_t unixMs) { startMs_ = SaturatingSubtract(unixMs, elapsedNs_ / kNsPerMs); }

void VirtualClock::ShiftWallClock(double seconds) {
  SetNowMs(SaturatingAdd(NowMs(), SaturatingCast<int64_t>(std::round(seconds * kMsPerSecond))));
}

int64_t VirtualClock::NowMs() const { return SaturatingAdd(startMs_.load(), elapsedNs_ / kNsPerMs); }

double VirtualClock::MonotonicSeconds() const { return static_cast<double>(elapsedNs_) / kNsPerSecond; }

}  // namespace plumfall
