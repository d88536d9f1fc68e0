#include "base/random.h"

#include "base/app_static.h"

namespace plumfall {
namespace {

constexpr int kFloatBits = 24;

AppStatic<Random> sharedRandom;

}  // namespace

// SplitMix64. The standard library's distributions differ between platforms, so none is used here.
uint64_t Random::NextBits() {
  uint64_t bits = state_ += 0x9e3779b97f4a7c15;
  bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
  return bits ^ bits >> 31;
}

int Random::Range(int low, int high) { return static_cast<int>(Range(int64_t{low}, int64_t{high})); }

int64_t Random::Range(int64_t low, int64_t high) {
  if (low == high) return low;
  const auto start = static_cast<uint64_t>(low);
  const auto end = static_cast<uint64_t>(high);
  const uint64_t count = low < high ? end - start : start - end;

  // The draws below this would make the small results likelier.
  const uint64_t firstFair = -count % count;
  uint64_t bits = NextBits();
  while (bits < firstFair) bits = NextBits();
  return static_cast<int64_t>(low < high ? start + bits % count : start - bits % count);
}

float Random::Range(float low, float high) {
  return std::clamp(Lerp(low, high, Value()), std::min(low, high), std::max(low, high));
}

float Random::Value() { return static_cast<float>(NextBits() >> (64 - kFloatBits)) / ((1 << kFloatBits) - 1); }

Random& SharedRandom() { return *sharedRandom; }

}  // namespace plumfall
