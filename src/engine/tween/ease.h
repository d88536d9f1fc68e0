#pragma once
// The standard easing curves, and curves drawn through keyframes.

#include <cstddef>
#include <initializer_list>
#include <vector>

namespace plumfall {

// clang-format off
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};
// clang-format on

// Exactly 0 up to progress 0 and exactly 1 from progress 1; back and elastic eases leave that range in between.
[[nodiscard]] float Eased(Ease ease, float progress);

// A smooth line through keys in order of time, which never swings past a key: Curve{{0, 0}, {0.7f, 1.1f}, {1, 1}}.
class Curve {
 public:
  struct Key {
    float time = 0;
    float value = 0;
  };

  Curve() = default;
  Curve(std::initializer_list<Key> keys) : keys_(keys) {}

  [[nodiscard]] bool IsEmpty() const { return keys_.empty(); }
  // Holds the first and last value outside the keys. An empty curve gives the time back, so it eases linearly.
  [[nodiscard]] float Evaluate(float time) const;

 private:
  [[nodiscard]] float SlopeAt(size_t index) const;

  std::vector<Key> keys_;
};

}  // namespace plumfall
