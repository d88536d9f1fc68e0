#pragma once
// The older scene keeps its counters in plain preferences of its own, apart from those of the main game.

#include <string_view>

namespace plumfall::older_merge {

inline constexpr std::string_view kHighScoreKey = "HighScore";
// Watermelons grown, less those spent in the shop.
inline constexpr std::string_view kWatermelonKey = "Watermelon";
// 1 while the sound is off.
inline constexpr std::string_view kMutedKey = "muted";

}  // namespace plumfall::older_merge
