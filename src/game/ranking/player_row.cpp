/*
 * Fills the parts of a player row from plain values. ShowRank switches between the medal and the
 * rank text, while ShowPlayer sets the name and the own-row frame and hands avatar and country on
 * to the portrait. The score is not written here, so whoever fills the row sets scoreText as well.
 */
#include "game/ranking/player_row.h"

#include <algorithm>
#include <array>

#include "base/format.h"
#include "base/text.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/item_objects.h"
#include "game/ui/ui_extention.h"
#include "kit/language/flag_manager.h"

namespace plumfall {
namespace {

constexpr std::array<std::string_view, kMedalRanks> kMedalRows = {"theme/row_gold", "theme/row_silver",
                                                                  "theme/row_bronze"};

}  // namespace

std::string RankingNumber(int value) { return GroupThousands(value, '.'); }

Sprite AvatarSprite(int avatarId) {
  const auto& avatars = ItemObjectContainerSO::Avatars().container;
  // While there is at least one avatar, the index stays in range: of 10 avatars, id -1 gives the
  // first and id 12 the last.
  return avatars.at(std::clamp(avatarId, 0, static_cast<int>(avatars.size()) - 1))->icon;
}

void PlayerPortrait::Show(int avatarId, std::string_view country) const {
  avatar->sprite = AvatarSprite(avatarId);
  flag->sprite = FlagManager::getFlagSprite(ToLower(country), {});
  // The flag's parent is its border, which would otherwise stay as an empty frame.
  flag->Object().Parent()->SetActive(static_cast<bool>(flag->sprite));
}

void PlayerRow::ShowRank(int rank, std::string text) const {
  // Rank 2 takes kMedalRows[1] and "ranking/medal_2"; rank 0 or 4 falls back to the plain row and
  // the text.
  const bool hasMedal = rank >= 1 && rank <= kMedalRanks;
  background->sprite = Sprite::Find(hasMedal ? kMedalRows[rank - 1] : "theme/row");
  if (hasMedal) medal->sprite = Sprite::Find(Format("ranking/medal_{}", rank));
  medal->Object().SetActive(hasMedal);
  rankText->text = std::move(text);
  rankText->Object().SetActive(!hasMedal);
}

void PlayerRow::ShowPlayer(std::string_view playerName, int avatarId, std::string_view country, bool isPlayer) const {
  UIExtention::AdjustContentTextInLine(*nameText, nameText->Object().Size().x, playerName);
  portrait->Show(avatarId, country);
  playerFrame->SetActive(isPlayer);
}

}  // namespace plumfall
