/*
 * These tests check the arithmetic of the level challenge records on plain values, with no game
 * launched: the choice of a gift group, the mean of a ladder and the average of recent points.
 * Each also covers the empty record, which must give a defined answer.
 */
#include <gtest/gtest.h>

#include "game/ranking/level_challenge_records.h"

namespace plumfall::Corvane {
namespace {

TEST(LevelChallengeRecords, AGroupIndexOutsideTheGroupsGivesTheNearestOne) {
  DataGiftLevelChallenge gifts;
  EXPECT_FALSE(gifts.GetGroupGift(0));
  gifts.groupGifts = std::vector<DB_GroupGiftLevelChallenge>{{1, {}}, {2, {}}, {3, {}}};
  // Indexes are clamped to 0 to 2, so -5 gives the first group and 9 the last.
  EXPECT_EQ(gifts.GetGroupGift(-5)->xValueGold, 1);
  EXPECT_EQ(gifts.GetGroupGift(1)->xValueGold, 2);
  EXPECT_EQ(gifts.GetGroupGift(9)->xValueGold, 3);
}

TEST(LevelChallengeRecords, ThePeriodIsTheMeanPercentageOfItsLadder) {
  DataLevelChallenge challenge;
  EXPECT_EQ(challenge.GetPeriod(), 0);
  // 50 of 200 is 25 percent and 100 of 100 is 100 percent: the total is 125, and over two entries
  // the mean is 62.5.
  challenge.AddPoint(50, 200);
  challenge.AddPoint(100, 100);
  EXPECT_EQ(challenge.countChecking, 2);
  EXPECT_FLOAT_EQ(challenge.totalPoint, 125);
  EXPECT_FLOAT_EQ(challenge.GetPeriod(), 62.5f);
  challenge.Reset();
  EXPECT_EQ(challenge.GetPeriod(), 0);
}

TEST(LevelChallengeRecords, AveragesTakeTheMostRecentPoints) {
  DataLevelPoint record;
  // -1 stands for no points at all, which keeps it apart from a real average of 0.
  EXPECT_EQ(record.GetAveragePoint(2), -1);
  EXPECT_EQ(record.getOldAveragePoint(2), -1);
  record.pointWins = std::vector<DataTimePlayLevel>{{10, 1}, {20, 2}, {30, 3}, {40, 4}};
  record.points = {10, 20, 30, 40};
  // A step of 2 averages 30 and 40. A step of 0, or one larger than the list, takes all four
  // values and gives 25.
  for (const auto& [step, average] : std::vector<std::pair<int, float>>{{2, 35}, {10, 25}, {0, 25}, {1, 40}}) {
    EXPECT_FLOAT_EQ(record.GetAveragePoint(step), average) << step;
    EXPECT_FLOAT_EQ(record.getOldAveragePoint(step), average) << step;
  }
}

}  // namespace
}  // namespace plumfall::Corvane
