#pragma once
// The order in which networks are asked: each round-robin ("circle") network once, from the rotation's position, then
// each fallback network.

#include <functional>
#include <optional>

#include "base/handle.h"
#include "kit/ads/ad_types.h"
#include "kit/ads/rules/ad_rule_records.h"

namespace plumfall {

// Puts a position that lies outside the list back to its start.
void KeepInside(int& position, const NetworkCodes& circle);

// One pass. It copies the order, so the rules may change while a network is still answering.
class RotationWalk {
 public:
  RotationWalk() = default;
  RotationWalk(const NetworkCodes& circle, const NetworkCodes& fallback, int position);

  std::optional<int> Next();
  // For shows: the position moves past every circle network that is tried.
  std::optional<int> NextMoving(int& position);

  // Gives the network one more try at the end, if it is in the order at all.
  void Repeat(int code);

 private:
  NetworkCodes codes_;
  size_t circleSize_ = 0;
  size_t start_ = 0;
  size_t taken_ = 0;
};

// Asks network after network to load until one has. An adapter that is already loading keeps only its first callback,
// so the answer to an older preload carries the newest walk on.
class LoadWaterfall : public Tracked {
 public:
  struct Preload {
    // Starts the network's load. False when the network cannot be asked.
    std::function<bool(int code, AdCallBack handler)> load;
    // Whether that answer leaves the preload to the next network.
    bool (*movesOn)(AD_State state) = [](AD_State state) { return state != AD_State::AD_LOAD_OK; };
    // Hears AD_LOAD_OK or AD_LOAD_FAIL.
    AdCallBack done;
  };

  void Reset(RotationWalk walk) { walk_ = std::move(walk); }
  void Step(const Preload& preload);

 private:
  RotationWalk walk_;
};

}  // namespace plumfall
