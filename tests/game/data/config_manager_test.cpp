/*
 * Checks how remote setting texts combine with the packaged tables. Most texts go in through the
 * static setters after Launch and count only once EndSplash has ended loading, while the frequency
 * test hands its text straight to the config object. A part that cannot be read leaves the
 * packaged value in place.
 */
#include "support/game_data_test.h"

namespace plumfall {
namespace {

using ConfigManagerTest = GameDataTest;

TEST_F(ConfigManagerTest, RemoteTextsOverrideThePackagedTablesOnceLoadingEnds) {
  Launch();
  ConfigManager::SetCF_FeatureSystem("0:4|5:12");
  ConfigManager::SetCF_BonusTimeSystem(R"({"levelShow":3,"adTimeRevive":9})");
  ConfigManager::SetCF_AdsBreakSys(R"([{"mode":1,"steps":[10,20]},{"mode":2}])");
  EXPECT_EQ(Config().GetFeatureLevelUnlock(EFeature::BOMB), 2);

  EndSplash();
  EXPECT_EQ(Config().GetFeatureLevelUnlock(EFeature::BOMB), 4);
  EXPECT_EQ(Config().GetFeatureLevelUnlock(EFeature::MOVE), 8);
  EXPECT_EQ(Config().GetPackShow(6), 0);
  EXPECT_EQ(Config().GetPackShow(7), -1);
  EXPECT_EQ(Config().BonusTimeSystem().adTimeRevive, 9);
  // The remote list replaces the packaged one whole, so mode 0, which it omits, has no entry. Mode
  // 2 comes without steps and gets 45.
  EXPECT_FALSE(Config().GetConfigShowAdsBreak(0));
  EXPECT_EQ(Config().GetConfigShowAdsBreak(1).value().steps, (std::vector{10, 20}));
  EXPECT_EQ(Config().GetConfigShowAdsBreak(2).value().steps, std::vector{45});
}

TEST_F(ConfigManagerTest, AMalformedSettingCostsOnlyItself) {
  Launch();
  ConfigManager::SetCF_BonusTimeSystem("{oops");
  // "0:x" holds no number, so BOMB keeps 2. Of the two entries for 2, the earlier one, 9, counts.
  ConfigManager::SetCF_FeatureSystem("0:x|1|2:9|2:5|3:99999999999");
  ConfigManager::SetCF_PackShowMenu(":|3:1");
  // An object stands where a list belongs, so modes 0 to 2 keep their entries.
  ConfigManager::SetCF_AdsBreakSys(R"({"mode":0})");
  EndSplash();
  EXPECT_GT(Config().BonusTimeSystem().ticketTimeRevive, 0);
  EXPECT_EQ(Config().GetFeatureLevelUnlock(EFeature::BOMB), 2);
  EXPECT_EQ(Config().GetFeatureLevelUnlock(EFeature::EVOLUTION), 9);
  EXPECT_EQ(Config().GetPackShow(3), 1);
  for (const int mode : {0, 1, 2}) EXPECT_TRUE(Config().GetConfigShowAdsBreak(mode)) << mode;
}

TEST_F(ConfigManagerTest, PackFrequenciesStepWithTheLevel) {
  Launch();
  Config().SetPackShowFrequency(ConfigManager::CF_PackShowFrequency());
  for (const auto& [level, frequency] : {std::pair(1, 6), {20, 6}, {35, 15}, {500, 15}}) {
    DataManager::SetLevel(level);
    EXPECT_EQ(Config().GetPackAdsShowFrequency(), frequency) << level;
  }

  // The level is still 500 from the loop. The first section now gives 2, but the booster value
  // stays at 13, not 3.
  Config().SetPackShowFrequency("1:2,bad,1:3");
  EXPECT_EQ(Config().GetPackAdsShowFrequency(), 2);
  EXPECT_EQ(Config().GetPackBoosterShowFrequency(), 13);
  EXPECT_EQ(ConfigManager::CF_PackShowFrequency(), "1:6|35:15,1:17,1:13");
}

}  // namespace
}  // namespace plumfall
