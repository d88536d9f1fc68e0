#pragma once
// How much of a frame may still go on making pictures and glyphs.

#include <chrono>

#include "engine/render/renderer.h"

namespace plumfall {

class FrameAllowance {
 public:
  explicit FrameAllowance(Pace pace) : pace_(pace) {}

  void Renew() { start_ = Clock::now(); }
  [[nodiscard]] bool IsUnlimited() const { return pace_ == Pace::Complete; }
  [[nodiscard]] bool IsSpent() const { return !IsUnlimited() && Clock::now() - start_ > kLength; }
  // Whether that many more milliseconds of work still fit in this frame.
  [[nodiscard]] bool Affords(float milliseconds) const {
    return IsUnlimited() || Clock::now() - start_ + std::chrono::duration<float, std::milli>(milliseconds) <= kLength;
  }

 private:
  using Clock = std::chrono::steady_clock;
  static constexpr std::chrono::milliseconds kLength{4};

  Pace pace_;
  Clock::time_point start_;
};

}  // namespace plumfall
