#pragma once
// The look that every list of players shares: rank or medal, avatar, flag, name and score.

#include <string>
#include <string_view>

#include "engine/assets/sprite.h"
#include "engine/scene/component.h"

namespace plumfall {

class Image;
class Text;

// The ranks that earn a medal.
inline constexpr int kMedalRanks = 3;

// Ranks and scores are grouped with full stops: "1.234.567".
[[nodiscard]] std::string RankingNumber(int value);
// An id outside the avatars gives the nearest one.
[[nodiscard]] Sprite AvatarSprite(int avatarId);

// A framed avatar with the country's flag on its corner.
class PlayerPortrait : public Component {
 public:
  // A country without a flag shows none.
  void Show(int avatarId, std::string_view country) const;

  Handle<Image> avatar;
  Handle<Image> flag;
};

class PlayerRow : public Component {
 public:
  // Ranks count from 1. The first three get a medal in place of the text, and a background of its metal.
  void ShowRank(int rank, std::string text) const;
  // A name that is too long is cut.
  void ShowPlayer(std::string_view playerName, int avatarId, std::string_view country, bool isPlayer) const;

  Handle<Image> background;
  // Marks the player's own row.
  Handle<GameObject> playerFrame;
  Handle<Image> medal;
  Handle<Text> rankText;
  Handle<PlayerPortrait> portrait;
  Handle<Text> nameText;
  Handle<Text> scoreText;
};

}  // namespace plumfall
