/*
 * Loses a Classic run while only one network can fill, and checks that its rewarded ad brings the
 * player back into play and is journalled as exactly one paid impression.
 */
#include "desktop/ads/ad_plugin_stand_in.h"
#include "desktop/ads/test_ads.h"
#include "desktop/analytics/analytics_stand_ins.h"
#include "support/merge_test.h"

namespace plumfall {
namespace {

using AdsInPlay = MergeTest;

TEST_F(AdsInPlay, WithOnlyNetworkZeroFillingARewardedAdContinuesALostRunAndReportsItsRevenue) {
  afterStart = [] {
    TestAds::Get().initialScript.load = LoadOutcome::Fail;
    TestAds::Get().Script(kMainPlugIn).load = LoadOutcome::Fill;
  };
  StartClassic();
  Wait(10);
  CrossLoseLine();
  TapWhenReady("UIContinue/continueButton");
  WatchAd();
  AwaitBoard();
  EXPECT_TRUE(Mode().IsPlaying());

  EXPECT_EQ(std::ranges::count(TestAds::Get().History(), TestAds::Showing{kMainPlugIn, AdFormat::Rewarded}), 1);
  Wait(1);
  const auto isItsRevenue = [](const Json& line) {
    // PaidMicros counts millionths, so 25000 would be 0.025 dollars. The small tolerance absorbs
    // rounding in the JSON text, and a line without a value counts as 0.
    const double dollars = static_cast<double>(PaidMicros(AdFormat::Rewarded)) / 1e6;
    return line["event"] == Json("ad_impression") &&
           std::abs(line["parameters"]["value"].AsDouble().value_or(0) - dollars) < 1e-6;
  };
  EXPECT_EQ(std::ranges::count_if(AnalyticsJournal::Read(AnalyticsJournal::kAnalytics), isItsRevenue), 1);
}

}  // namespace
}  // namespace plumfall
