#include "engine/tween/ease.h"

#include <algorithm>
#include <array>

#include "base/math.h"

namespace plumfall {
namespace {

float InBack(float t) {
  constexpr float kOvershoot = 1.70158f;  // Swings a tenth of the way past the end.
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float InElastic(float t) {
  constexpr float kPeriod = 0.3f;
  return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / kPeriod);
}

// Parabolas of one gravity, each half as long as the one before.
float InBounce(float t) {
  const float x = (1 - t) * 2.75f;
  const auto arc = [x](float middle, float halfWidth) { return halfWidth * halfWidth - (x - middle) * (x - middle); };
  if (x < 1) return arc(0, 1);
  if (x < 2) return arc(1.5f, 0.5f);
  return x < 2.5f ? arc(2.25f, 0.25f) : arc(2.625f, 0.125f);
}

// In the order of Ease, where each family has an In, an Out and an InOut.
constexpr std::array<float (*)(float), 10> kEaseIns{
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    InBack,
    InElastic,
    InBounce,
};
static_assert(kEaseIns.size() * 3 == static_cast<size_t>(Ease::InOutBounce));

float SlopeBetween(Curve::Key a, Curve::Key b) { return b.time > a.time ? (b.value - a.value) / (b.time - a.time) : 0; }

}  // namespace

float Eased(Ease ease, float progress) {
  if (ease == Ease::Linear || progress <= 0 || progress >= 1) return Clamp01(progress);
  const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
  const auto easeIn = kEaseIns[index / 3];
  if (index % 3 == 0) return easeIn(progress);
  if (index % 3 == 1) return 1 - easeIn(1 - progress);
  return progress < 0.5f ? easeIn(2 * progress) / 2 : 1 - easeIn(2 - 2 * progress) / 2;
}

float Curve::Evaluate(float time) const {
  if (keys_.empty()) return time;
  const size_t next = std::ranges::upper_bound(keys_, time, {}, &Key::time) - keys_.begin();
  if (next == 0) return keys_.front().value;
  if (next == keys_.size()) return keys_.back().value;

  const Key from = keys_[next - 1];
  const Key to = keys_[next];
  const float span = to.time - from.time;
  const float t = (time - from.time) / span;
  const float bend = t * (1 - t) * ((1 - t) * SlopeAt(next - 1) - t * SlopeAt(next)) * span;
  return Lerp(from.value, to.value, t * t * (3 - 2 * t)) + bend;
}

float Curve::SlopeAt(size_t index) const {
  if (index == 0) return SlopeBetween(keys_[0], keys_[1]);
  const float before = SlopeBetween(keys_[index - 1], keys_[index]);
  if (index + 1 == keys_.size()) return before;
  const float after = SlopeBetween(keys_[index], keys_[index + 1]);
  // The harmonic mean, and a flat top at a peak, are what keep the curve between its keys.
  return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace plumfall
