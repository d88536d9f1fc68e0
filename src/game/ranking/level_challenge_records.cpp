/*
 * Averages a player's points in two ways and picks reward groups by index. One record keeps a
 * running sum and count of percentages; the other averages the tail of a stored list or of the won
 * levels held in memory.
 */
#include "game/ranking/level_challenge_records.h"

#include <algorithm>
#include <numeric>

#include "base/archive.h"

namespace plumfall::Corvane {
namespace {

constexpr float kNoAverage = -1;

float AverageOfLast(const std::vector<float>& values, int step) {
  if (values.empty()) return kNoAverage;
  // The step is capped at the list's size, so the range cannot begin before the list. For 10, 20
  // and 60, step 2 gives 80 / 2 = 40, and step 5 gives 90 / 3 = 30.
  const auto count = step < 1 ? values.size() : std::min(values.size(), static_cast<size_t>(step));
  const float sum = std::accumulate(values.end() - static_cast<std::ptrdiff_t>(count), values.end(), 0.0f);
  return sum / static_cast<float>(count);
}

}  // namespace

void DB_GroupGiftLevelChallenge::Fields(Archive& a) {
  a.Field("xValueGold", xValueGold);
  a.ArrayField("data", data);
}

void DataGiftLevelChallenge::Fields(Archive& a) { a.Field("groupGifts", groupGifts); }

std::optional<DB_GroupGiftLevelChallenge> DataGiftLevelChallenge::GetGroupGift(int index) const {
  if (!groupGifts || groupGifts->empty()) return std::nullopt;
  // With three groups, -1 picks the first and 7 the last. The check for no groups comes first
  // because clamp needs an upper bound of at least 0.
  return (*groupGifts)[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(groupGifts->size()) - 1))];
}

void DataLevelChallenge::AddPoint(float point, float pointLadder) {
  ++countChecking;
  // 30 points on a ladder value of 40 add 75; a further 50 on 50 add 100, and GetPeriod then gives
  // 87.5.
  totalPoint += point / pointLadder * 100;
}

float DataLevelChallenge::GetPeriod() const {
  return countChecking == 0 ? 0 : totalPoint / static_cast<float>(countChecking);
}

void DataLevelChallenge::Reset() {
  countChecking = 0;
  totalPoint = 0;
}

void DataLevelPoint::Fields(Archive& a) {
  a.ArrayField("points", points);
  // The points of won levels are kept in memory only.
}

float DataLevelPoint::getNewAveragePoint(int step) const {
  if (!pointWins) return kNoAverage;
  std::vector<float> values;
  values.reserve(pointWins->size());
  for (const DataTimePlayLevel& win : *pointWins) values.push_back(win.point);
  return AverageOfLast(values, step);
}

float DataLevelPoint::getOldAveragePoint(int step) const { return AverageOfLast(points, step); }

}  // namespace plumfall::Corvane
