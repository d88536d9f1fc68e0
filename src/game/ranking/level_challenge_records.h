#pragma once
// Records of a challenge over played levels: its reward groups, and running averages of the points a player scores.

#include <optional>
#include <vector>

#include "core/resources/data_resource.h"

namespace plumfall::Corvane {

struct DB_GroupGiftLevelChallenge {
  void Fields(Archive& a);

  int xValueGold = 0;
  std::vector<DataResource> data;
};

struct DataGiftLevelChallenge {
  void Fields(Archive& a);

  // The group at the index, brought into the groups; none when there are no groups.
  [[nodiscard]] std::optional<DB_GroupGiftLevelChallenge> GetGroupGift(int index) const;

  std::optional<std::vector<DB_GroupGiftLevelChallenge>> groupGifts;
};

// The mean of the points since the last reset, each as a percentage of its ladder value.
struct DataLevelChallenge {
  void AddPoint(float point, float pointLadder);
  [[nodiscard]] float GetPeriod() const;
  void Reset();

  std::vector<int> levelPlay;
  int countChecking = 0;
  float totalPoint = 0;
};

struct DataTimePlayLevel {
  float point = 0;
  int level = 0;
};

// Averages are -1 for no values, of every value for a step below 1, else of the last `step` values.
struct DataLevelPoint {
  void Fields(Archive& a);

  [[nodiscard]] float GetAveragePoint(int step) const { return getNewAveragePoint(step); }
  [[nodiscard]] float getNewAveragePoint(int step) const;
  [[nodiscard]] float getOldAveragePoint(int step) const;

  std::vector<float> points;
  std::optional<std::vector<DataTimePlayLevel>> pointWins;
};

}  // namespace plumfall::Corvane
