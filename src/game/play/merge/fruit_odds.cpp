/*
 * Chooses weights by the height of the pile, then draws a fruit size from them.
 */
#include "game/play/merge/fruit_odds.h"

#include <numeric>

#include "base/random.h"

namespace plumfall {

std::span<const float> GetWeightsBasedOnHeight(std::span<const HeightWeightConfig> configs, float height) {
  for (const HeightWeightConfig& config : configs) {
    if (config.heightThreshold > height) return config.weights;
  }
  return configs.back().weights;
}

DevozType GetRandomDevozBasedOnWeights(std::span<const float> weights, Random& random) {
  // Weights need not add up to 1: with {26, 24, 21}, a roll of 30 becomes 4 and picks index 1.
  float roll = random.Value() * std::accumulate(weights.begin(), weights.end(), 0.0f);
  for (size_t size = 0; size < weights.size(); ++size) {
    if (roll < weights[size]) return static_cast<DevozType>(size);
    roll -= weights[size];
  }
  return DevozType::Size1;
}

}  // namespace plumfall
