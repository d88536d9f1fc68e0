/*
 * Keeps one set of frame clocks, which BeginFrame advances and the getters read. The scaled delta
 * also fills a store of unstepped seconds, which NextFixedStep spends in pieces of kFixedStep.
 * While a TimeHold is counted, the scaled and unscaled deltas are 0 and only the real one keeps
 * its length.
 */
#include "engine/scene/time.h"

#include <algorithm>

#include "base/app_static.h"
#include "engine/scene/time_hold.h"

namespace plumfall {
namespace {

// After a stall the game slows down for a frame instead of jumping ahead.
constexpr float kLongestScaledFrame = 0.1f;

struct FrameClock {
  float scale = 1;
  float delta = 0;
  float unscaledDelta = 0;
  float realDelta = 0;
  int holds = 0;
  double now = 0;
  double unscaledNow = 0;
  float unsteppedSeconds = 0;
  bool inFixedStep = false;
  int64_t frame = 0;
  int targetFrameRate = 60;
};

AppStatic<FrameClock> frameClock;

}  // namespace

float Time::Delta(TimeMode mode) {
  if (frameClock->inFixedStep) return kFixedStep;
  return mode == TimeMode::Scaled ? frameClock->delta : frameClock->unscaledDelta;
}

double Time::Now(TimeMode mode) { return mode == TimeMode::Scaled ? frameClock->now : frameClock->unscaledNow; }

int64_t Time::Frame() { return frameClock->frame; }

float Time::Scale() { return frameClock->scale; }

void Time::SetScale(float scale) { frameClock->scale = std::max(scale, 0.0f); }

float Time::FixedStepFraction() { return frameClock->unsteppedSeconds / kFixedStep; }

int Time::TargetFrameRate() { return frameClock->targetFrameRate; }

void Time::SetTargetFrameRate(int framesPerSecond) { frameClock->targetFrameRate = std::max(framesPerSecond, 1); }

void Time::BeginFrame(float realSeconds) {
  FrameClock& clock = *frameClock;
  ++clock.frame;
  clock.realDelta = realSeconds;
  clock.unscaledDelta = clock.holds > 0 ? 0 : realSeconds;
  clock.unscaledNow += clock.unscaledDelta;
  // The cap comes before the scale: a stall of 0.5 s at scale 2 gives a delta of 0.2 s, while the
  // unscaled delta stays 0.5 s.
  clock.delta = std::min(clock.unscaledDelta, kLongestScaledFrame) * clock.scale;
  clock.now += clock.delta;
  clock.unsteppedSeconds += clock.delta;
}

bool Time::NextFixedStep() {
  FrameClock& clock = *frameClock;
  // The call that returns false also ends the fixed-step mode of Delta, so callers must loop until
  // then. The remainder, less than a step, carries over to the next frame.
  clock.inFixedStep = clock.unsteppedSeconds >= kFixedStep;
  if (clock.inFixedStep) clock.unsteppedSeconds -= kFixedStep;
  return clock.inFixedStep;
}

TimeHold::TimeHold() { ++frameClock->holds; }

TimeHold::~TimeHold() {
  if (FrameClock* clock = frameClock.IfMade()) --clock->holds;
}

float TimeHold::RealDelta() { return frameClock->realDelta; }

}  // namespace plumfall
