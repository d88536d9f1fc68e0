#include "game/data/heart_manager.h"

#include "platform/preferences.h"
#include "support/game_data_test.h"

namespace plumfall {
namespace {

class HeartManagerTest : public GameDataTest {
 protected:
  void SetUp() override {
    platform.Time().SetUtcOffsetMs(7 * kMsPerHour);
    platform.Time().Advance(0.4);
    Launch();
  }

  void Play(double minutes) {
    PassMinutes(minutes);
    RunFrames(2);
  }

  void StayAway(double minutes) {
    Quit();
    PassMinutes(minutes);
    Launch();
    RunFrames(2);
  }

  static std::string Countdown() { return HeartManager::Require().GetTimeRemaningText(); }
};

TEST_F(HeartManagerTest, HeartsReturnEveryHalfHourAndASecondLossKeepsThePeriod) {
  DataManager::DecreaseHeart(1);
  EXPECT_EQ(Countdown(), "30:00");
  platform.Time().Advance(1);
  EXPECT_EQ(Countdown(), "29:59");
  Play(10);
  DataManager::DecreaseHeart(1);
  Play(19);
  EXPECT_EQ(DataManager::Heart(), 3);
  Play(1);
  EXPECT_EQ(DataManager::Heart(), 4);
  Play(30);
  EXPECT_EQ(Countdown(), "Full");
  EXPECT_EQ(HeartManager::lastTime(), "");
}

TEST_F(HeartManagerTest, TimeAwayEarnsWholePeriodsAndKeepsTheRest) {
  DataManager::DecreaseHeart(4);
  StayAway(65);
  EXPECT_EQ(DataManager::Heart(), 3);
  EXPECT_EQ(Countdown(), "25:00");
  StayAway(60 * 24 * 400);
  EXPECT_EQ(DataManager::Heart(), 5);
  EXPECT_EQ(HeartManager::lastTime(), "");
}

TEST_F(HeartManagerTest, AMissingOrUnreadableStampStartsANewPeriod) {
  for (const char* stamp : {"", "yesterday", "13/45/2026 10:00:00"}) {
    DataManager::DecreaseHeart(5);
    Prefs().SetString("last_heart_time", stamp);
    StayAway(90);
    EXPECT_EQ(Countdown(), "30:00") << stamp;
    Play(30);
    EXPECT_EQ(DataManager::Heart(), 1) << stamp;
  }
}

TEST_F(HeartManagerTest, AClockSetBackEarnsAndCostsNothing) {
  DataManager::DecreaseHeart(2);
  platform.Time().ShiftWallClock(-86'400);
  StayAway(45);
  EXPECT_EQ(DataManager::Heart(), 3);
  EXPECT_EQ(Countdown(), "30:00");
}

}  // namespace
}  // namespace plumfall
