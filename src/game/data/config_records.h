#pragma once
// The records of the gameplay settings, packaged or remote.

#include <string>
#include <vector>

#include "game/data/game_types.h"

namespace plumfall {

class Archive;

struct FeatureInfo {
  void Fields(Archive& a);

  EFeature feature = EFeature::BOMB;
  int levelUnlock = 0;
};

struct FeatureConfigSO {
  void Fields(Archive& a);

  std::vector<FeatureInfo> config;
};

// The seconds that a ticket or a rewarded ad buys: before a timed level (bonus), and when its time is up (revive).
struct BonusTimeSystem {
  void Fields(Archive& a);

  // The first level with the bonus offer; 0 or less means never.
  int levelShow = 0;
  int ticketTimeBonus = 0;
  int adTimeBonus = 0;
  int ticketTimeRevive = 0;
  int adTimeRevive = 0;
};

// When a mode pauses for an ad break.
struct ConfigShowAdsBreak {
  static constexpr int kDefaultSeconds = 45;

  void Fields(Archive& a);

  // The number of an EGameMode.
  int mode = 0;
  int levelStart = 0;
  // Seconds of play before each break; the last entry repeats.
  std::vector<int> steps = {kDefaultSeconds};
};

struct ConfigPackShowFrequency {
  int level = 0;
  int frequency = 0;
};

struct DataLevelStatsConfig {
  void Fields(Archive& a);

  int version = 0;
  // A CSV table of DB_LevelConfig.
  std::string LevelDefault;
};

struct ConfigLevelOrder {
  void Fields(Archive& a);

  std::string version;
  // A CSV table of DB_LevelOrder.
  std::string levelOrder;
};

}  // namespace plumfall
