#pragma once
// The more-games list: its entries, their stored form and the preloading of their pictures.

#include <string>
#include <string_view>
#include <vector>

namespace plumfall {

struct MoreGameOb {
  [[nodiscard]] std::string ToString() const;
  // False for a text that is too short to be a record.
  bool fromString(std::string_view text);

  std::string gameName;
  std::string icon;
  std::string gameId;
  // 1 when the playable is a text file.
  int playOnClient = 0;
  // 1 when the playable is a picture.
  int isStatic = 0;
  std::string playAbleAds;
  std::string linkStore;
};

// The preference with the address of the more-games button's picture.
inline constexpr const char* kMoreGamesButtonKey = "my_more_game_btmore_mem";

[[nodiscard]] std::vector<MoreGameOb> LoadMoreGames();
void SaveMoreGames(const std::vector<MoreGameOb>& games);
void PreloadMoreGames(const std::vector<MoreGameOb>& games);

}  // namespace plumfall
