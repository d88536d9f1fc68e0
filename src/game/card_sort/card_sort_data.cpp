/*
 * Finds boards, animals and unlocked characters by searching their tables from the front, so the
 * first matching record wins. A miss gives an empty result that the caller must handle; GetLevel
 * is silent about it, the other searches log it.
 */
#include "game/card_sort/card_sort_data.h"

#include <algorithm>

#include "base/format.h"
#include "base/log.h"
#include "engine/scene/templates.h"

namespace plumfall {

// The number is padded with zeros to five digits: level 12 gives "CardSort/Levels/Level00012".
std::string LevelContainerSO::LevelPath(int level) { return Format("CardSort/Levels/Level{:05}", level); }

std::string LevelContainerSO::FilePath(int level) { return Format("{}/Board{:05}", kFolder, level); }

std::optional<std::string> LevelContainerSO::GetLevel(int index) const {
  if (std::ranges::find(levels, index) == levels.end()) return std::nullopt;
  return LevelPath(index);
}

std::optional<CardData> CardContainerSO::GetCardData(CardType cardType) const {
  for (const CardData& data : cardData) {
    if (data.cardType == cardType) return data;
  }
  LogError("Bruh I can't find your CardData you require with type -{}-", CardTypeName(cardType));
  return std::nullopt;
}

SFX CardContainerSO::GetSFX(CardType cardType) const {
  for (const CardData& data : cardData) {
    if (data.cardType == cardType) return data.sFX;
  }
  LogError("Bruh I can't find your SFX you require with type -{}-", CardTypeName(cardType));
  return {};
}

SkeletonData NewCharUnlockSO::GetNewCharSkeleton(int currentLevel) const {
  for (const NewCharData& data : newCharactersData) {
    // A matching record whose dataAsset is absent also gives nothing, but without the log.
    if (data.levelAppear == currentLevel) return data.dataAsset;
  }
  LogError("Bruh, new character data is corrupted! Check it in -Unlock New Character.asset-");
  return std::nullopt;
}

}  // namespace plumfall
