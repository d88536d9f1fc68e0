#pragma once
// The data tables of the card-sort mode: boards by level number, animals and their sounds, the characters that a
// player unlocks.

#include <optional>
#include <string>
#include <vector>

#include "core/audio/audio_container_so.h"
#include "game/card_sort/card_sort_types.h"

namespace plumfall {

// Names of sound clips; the mode plays none of them.
struct SFX {
  std::string jumpSFX;
  std::string exploseSFX;
};

// The boards by adventure level number: the board of level n is registered as LevelPath(n), one for each board file
// under kFolder.
class LevelContainerSO {
 public:
  static constexpr char kFolder[] = "Levels/CardSort";

  [[nodiscard]] static std::string LevelPath(int level);
  // The board file of that level, which the template of LevelPath(level) builds.
  [[nodiscard]] static std::string FilePath(int level);

  // The registered template path of the board, or nothing for a level without one.
  [[nodiscard]] std::optional<std::string> GetLevel(int index) const;

  // Level numbers with a board, in order.
  std::vector<int> levels;
};

struct CardData {
  CardType cardType = CardType::Dog_Default;
  SkeletonData dataAsset;
  SFX sFX;
};

class CardContainerSO {
 public:
  // Logs and gives nothing when the animal has no record.
  [[nodiscard]] std::optional<CardData> GetCardData(CardType cardType) const;
  // Logs and gives empty names when the animal has no record.
  [[nodiscard]] SFX GetSFX(CardType cardType) const;

  std::vector<CardData> cardData;
};

struct NewCharData {
  SkeletonData dataAsset;
  // The card-sort level at which it is unlocked.
  int levelAppear = 0;
};

class NewCharUnlockSO {
 public:
  // Logs and gives nothing when no character appears at that level.
  [[nodiscard]] SkeletonData GetNewCharSkeleton(int currentLevel) const;

  std::vector<NewCharData> newCharactersData;
};

class CardSFXSO : public AudioContainerSO {
 public:
  std::vector<std::string> maleJumpSFX;
  std::vector<std::string> malePickUpSFX;
  std::vector<std::string> femaleJumpSFX;
  std::vector<std::string> femalePickUpSFX;
};

}  // namespace plumfall
