#pragma once
// What the templates of the challenge share among themselves.

#include <array>
#include <string_view>

namespace plumfall {

class CellUser;
class GameObject;
class RankingChallengeManager;

// From the first rank down.
inline constexpr std::array<std::string_view, 3> kChallengeChests = {"ranking/chest_gold", "ranking/chest_silver",
                                                                     "ranking/chest_wood"};

CellUser& BuildCellUser(GameObject& row);
void AddChallengePopups(RankingChallengeManager& manager);
void RegisterRoundTemplates();

}  // namespace plumfall
