#pragma once
// Suspends play as a phone does behind another activity, while frames and input go on.

namespace plumfall {

// While one lives, scaled and unscaled time both stand still. The time scale keeps its value.
class TimeHold {
 public:
  TimeHold();
  ~TimeHold();
  TimeHold(const TimeHold&) = delete;
  TimeHold& operator=(const TimeHold&) = delete;

  // The length of this frame in seconds, held or not.
  [[nodiscard]] static float RealDelta();
};

}  // namespace plumfall
