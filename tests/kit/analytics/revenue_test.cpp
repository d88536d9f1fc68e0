#include "base/format.h"
#include "kit/ads/ad_reports.h"
#include "kit/analytics/fir_helper.h"
#include "support/remote_config_test.h"

namespace plumfall {
namespace {

class Revenue : public RemoteConfigTest {
 protected:
  [[nodiscard]] static std::vector<Json> Attributed() { return Reports("ad_revenue", AnalyticsJournal::kAttribution); }

  void EarnFromMax(double dollars, const std::string& source = "Mintegral") {
    FIRhelper::logEventAdsPaidMax("unit", "name", source, "INTER", dollars, "us", "home");
    Wait(0.1f);
  }
};

TEST_F(Revenue, AdMobIsScaledAndKeepsItsCurrencyOnlyForAttribution) {
  LaunchWithText(R"({"cf_per_post_adva": 70})");
  AdReports::OnRevenue->Emit({AdRevenueFormat::kRewarded, "unit", 1, "EUR", 5'000'000'000});
  Wait(0.1f);
  EXPECT_EQ(Attributed().at(0).Write(), R"({"ad_unit":"unit","ad_type":"gift","network":"googleadmob",)"
                                        R"("mediation":"GoogleAdMob","revenue":3.5,"currency":"EUR"})");
  EXPECT_EQ(Reports("ad_impression").at(0).Write(),
            R"({"ad_platform":"admob","ad_source":"admob","ad_unit_name":"unit","ad_format":"gift",)"
            R"("value":3.5,"currency":"USD"})");
}

TEST_F(Revenue, TheCountersAddUpToTheThresholdAndBeginAgain) {
  LaunchWith();
  FIRhelper::logEventAdsPaidAdmob(0, "unit", 0, "USD", 1'000'000);
  FIRhelper::logEventAdsPaidIron("key", "Vungle", "rewarded", "instance", 0.001, "us", "home");
  EarnFromMax(0.0005);
  EarnFromMax(NAN);
  EXPECT_TRUE(Reports("Daily_Ads_Revenue").empty());

  LaunchWith();
  EarnFromMax(0.001);
  EarnFromMax(0.001);
  ASSERT_EQ(Reports("Daily_Ads_Revenue").size(), 1u);
  EXPECT_NEAR(Reports("Daily_Ads_Revenue")[0]["value"].AsDouble().value(), 0.0035, 1e-8);
  EXPECT_EQ(Prefs().GetFloat("mem_paid_admob_ltv") + Prefs().GetFloat("mem_paid_iron_ltv"), 0);
  EXPECT_FLOAT_EQ(Prefs().GetFloat("mem_paid_max_ltv"), 0.001f);
}

// The total is the new dollars, then the MAX and LevelPlay counters, then AdMob's units, stored and new, over one
// divisor. A counter is a float, so the dollars that it holds are a float's.
TEST_F(Revenue, TheRevenueEventCarriesTheTotalInTheOrderOfItsSum) {
  const auto earnFromAdMob = [this](int64_t billionths) {
    FIRhelper::logEventAdsPaidAdmob(0, "unit", 0, "USD", billionths);
    Wait(0.1f);
  };
  const double threshold = FIRhelper::ValueDailyAdRevenew;
  const struct {
    const char* name;
    Action earn;
    double value;
  } cases[] = {
      {"AdMob units add up before they are divided", [&] { earnFromAdMob(1'000'000), earnFromAdMob(3'199'997); },
       4'199'997 / 1e9},
      {"the new dollars lead", [&] { earnFromAdMob(700'000), EarnFromMax(0.0012), EarnFromMax(0.0021); },
       0.0021 + double(0.0012f) + 700'000 / 1e9},
      // The last impression brings the sum, in this order, to the threshold itself (0.003 as a float). With AdMob's
      // dollars added before the MAX counter, it would end one unit in the last place short, and send nothing.
      {"the order of the sum decides whether the threshold is reached",
       [&] { earnFromAdMob(700'000), EarnFromMax(0.001), EarnFromMax(0.0012999999785795805); }, threshold},
  };
  LaunchWith();
  size_t events = 0;
  for (const auto& [name, earn, value] : cases) {
    // Each case ends at the threshold, which empties the counters for the next.
    earn();
    ASSERT_EQ(Reports("Daily_Ads_Revenue").size(), ++events) << name;
    const double sent = Reports("Daily_Ads_Revenue").back()["value"].AsDouble().value();
    EXPECT_EQ(sent, value) << name << Format(": {} against {}", sent, value);
  }
}

TEST_F(Revenue, GooglesMediatedAdsAreAttributedTwiceUnlessSwitchedOff) {
  LaunchWith();
  EarnFromMax(1, "Google AdMob");
  ASSERT_EQ(Attributed().size(), 2u);
  EXPECT_EQ(Attributed()[0]["network"], Json("google admob"));
  EXPECT_EQ(Attributed()[1]["network"], Json("googleadmob"));

  LaunchWithText(R"({"ads_region_android": {"default": {"is_log_admob_va2af": 0, "is_log_admob_va2af_me": 0}}})");
  LaunchWith();
  EarnFromMax(1, "Google AdMob");
  FIRhelper::logEventAdsPaidAdmob(0, "unit", 0, "USD", 1);
  EXPECT_EQ(Attributed().size(), 3u);
}

TEST_F(Revenue, AnImpressionWaitsThreeSecondsForTheService) {
  Launch();
  AnalyticsStandIn::Get().answerDelay = 4;
  EarnFromMax(0.001);
  Wait(2);
  EarnFromMax(0.002);
  Wait(4);
  ASSERT_EQ(Reports("ad_impression").size(), 1u);
  EXPECT_FLOAT_EQ(Prefs().GetFloat("mem_paid_max_ltv"), 0.002f);
}

TEST_F(Revenue, TheDivisorComesOnlyFromTheDefaultEntryAndIsNeverBelowOne) {
  LaunchWithText(R"({"ads_region_android": {"default": {"ad_va_divide": 1000000}, "us": {"ad_va_divide": 5}}})");
  EXPECT_EQ(*FIRhelper::AdmobRevenewDivide, 1'000'000);
  LaunchWithText(R"({"ads_region_android": {"default": {"ad_va_divide": 0}}})");
  EXPECT_EQ(*FIRhelper::AdmobRevenewDivide, 1'000'000);
  EXPECT_EQ(Prefs().GetInt("ad_va_divide"), 1'000'000);
}

}  // namespace
}  // namespace plumfall
