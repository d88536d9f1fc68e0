#pragma once
// Which fruit comes next.

#include <span>
#include <vector>

#include "game/data/game_types.h"

namespace plumfall {

class Random;

struct HeightWeightConfig {
  // The entry serves while the highest fruit is below this world height.
  float heightThreshold = 0;
  // The odds of the sizes, from the smallest.
  std::vector<float> weights;
};

// Those of the first entry whose threshold is above the height, or else of the last. There must be one.
[[nodiscard]] std::span<const float> GetWeightsBasedOnHeight(std::span<const HeightWeightConfig> configs, float height);

// The smallest fruit when the weights choose none.
[[nodiscard]] DevozType GetRandomDevozBasedOnWeights(std::span<const float> weights, Random& random);

}  // namespace plumfall
