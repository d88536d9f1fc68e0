/*
 * Builds the order in which networks are tried, keeps the round-robin position, and drives a
 * preload through that order one answer at a time.
 */
#include "kit/ads/manager/rotation.h"

#include <algorithm>

namespace plumfall {

void KeepInside(int& position, const NetworkCodes& circle) {
  if (position < 0 || position >= std::ssize(circle)) position = 0;
}

RotationWalk::RotationWalk(const NetworkCodes& circle, const NetworkCodes& fallback, int position)
    : codes_(circle), circleSize_(circle.size()) {
  KeepInside(position, circle);
  start_ = static_cast<size_t>(position);
  // A circle of 4, 5, 6 at position 2 becomes 6, 4, 5, followed by the fallback.
  std::ranges::rotate(codes_, codes_.begin() + position);
  codes_.insert(codes_.end(), fallback.begin(), fallback.end());
}

std::optional<int> RotationWalk::Next() {
  if (taken_ == codes_.size()) return std::nullopt;
  return codes_[taken_++];
}

std::optional<int> RotationWalk::NextMoving(int& position) {
  // The size test keeps fallback and repeated codes from moving the position, and an empty circle
  // from a division by zero.
  if (taken_ < circleSize_) position = static_cast<int>((start_ + taken_ + 1) % circleSize_);
  return Next();
}

void RotationWalk::Repeat(int code) {
  if (std::ranges::count(codes_, code) > 0) codes_.push_back(code);
}

void LoadWaterfall::Step(const Preload& preload) {
  const AdCallBack handler = Guarded([this, preload](AD_State state) {
    if (preload.movesOn(state)) return Step(preload);
    Report(preload.done, AD_State::AD_LOAD_OK);
  });
  // A network that cannot be asked is passed over at once; otherwise the loop stops and the
  // handler resumes it.
  while (const std::optional<int> code = walk_.Next()) {
    if (preload.load(*code, handler)) return;
  }
  Report(preload.done, AD_State::AD_LOAD_FAIL);
}

}  // namespace plumfall
