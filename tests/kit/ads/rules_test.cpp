/*
 * Checks how ad rules are read from text, stored, reloaded and applied, and how long a removal of
 * ads lasts. Parsing tests work on rule objects of their own. The others launch the game, change
 * the live rules or stored preferences, and quit and launch again to see what survives. Time is
 * moved by hand, on the wall clock alone or together with play, so that limits of a day or of
 * minutes can be tested on both sides.
 */
#include "ads_fixture.h"
#include "base/json.h"
#include "support/log_watch.h"

namespace plumfall {
namespace {

using AdRules = AdsTest;

TEST_F(AdRules, StepStringsChangeOnlyTheListsThatTheyName) {
  // An entry that is no number or does not fit an int is dropped and the rest of its list kept:
  // "cir:0,x, 3" gives 0 and 3. A list named without entries becomes empty, one not named keeps
  // its default, and of two with the same name the last counts.
  const struct {
    const char* text;
    NetworkCodes circle, fallback;
  } cases[] = {{"cir:0,x, 3#re:", {0, 3}, {}}, {"re:10", {3}, {10}},          {"", {3}, {0, 10}},
               {"#junk#", {3}, {0, 10}},       {"cir:1#cir:2", {2}, {0, 10}}, {"cir:99999999999", {}, {0, 10}}};
  for (const auto& [text, circle, fallback] : cases) {
    ObjectAdsCf rules("default");
    rules.loadFromPlayerPrefs();
    rules.parSerStepFull(text);
    EXPECT_EQ(rules.fullStepShowCircle, circle) << text;
    EXPECT_EQ(rules.fullStepShowRe, fallback) << text;
  }
}

TEST_F(AdRules, RussiaMovesMyTargetLastOnlyForLevelPlayInstalls) {
  Launch();
  ObjectAdsCf rules("ru");
  rules.parSerStepGift("cir:8#re:0");
  EXPECT_EQ(rules.giftStepShowCircle, NetworkCodes{8});
  // The same text parsed before this line kept 8 in place, so the move depends on this setting as
  // well as on the region.
  Ads().statusLogicIron = 1;
  rules.parSerStepGift("cir:8#re:0");
  rules.parSerStepBN("cir:8,3#re:18");
  rules.parSerStepFull2("cir:8#re:0");
  // Taking 8 out left this list empty, so it falls back to 3, while 8 goes behind the 0 of the
  // fallback list. The banner and second-ad orders below show no such move.
  EXPECT_EQ(rules.giftStepShowCircle, NetworkCodes{3});
  EXPECT_EQ(rules.giftStepShowRe, (NetworkCodes{0, 8}));
  EXPECT_EQ(rules.bnStepShowRe, NetworkCodes{18});
  EXPECT_EQ(rules.full2StepShowCircle, NetworkCodes{8});
}

TEST_F(AdRules, FaultyIntervalsAndBandsAreDropped) {
  ObjectAdsCf rules("default");
  rules.parserIntervalnumoverShow("1,10,3;10,5,2;;4,9,-1;0,0,5;a,2,3", true);
  EXPECT_EQ(ObjectAdsCf::listIntervaltoString(rules.fullListIntervalShow), "1,10,3");
  rules.parserFullStepLevelShow("1;10;cir:3#re:0&5;20;re:8&bad&x;30;cir:1&21;30;");
  ASSERT_EQ(rules.fullListStepLevelShow.size(), 2u);
  // Level 10 lies in both bands, 1 to 10 and 5 to 20, and the one listed first wins. Level 11 is
  // left to the second, and 21 has none because the band "21;30;" names no order.
  EXPECT_EQ(rules.GetStepLevelShowfull(10)->startlevel, 1);
  EXPECT_EQ(rules.GetStepLevelShowfull(11)->fullStepShowRe, NetworkCodes{8});
  EXPECT_EQ(rules.GetStepLevelShowfull(21), nullptr);
}

TEST_F(AdRules, StoredRulesComeBackAtTheNextStart) {
  Launch();
  Rules().verShowBanner = 29;
  Rules().fullTimeStart = 90000;
  // Names no list, so the defaults 0 and 10 are back in the fallback order after the restart.
  Rules().stepShowFull = "#";
  Rules().stepShowGift = "re:0";
  Rules().parserIntervalnumoverShow("5,1,2;1,10,3", false);
  Rules().parSerSpecial(*Json::Parse(
      R"({"type":1,"data":[7,{"start":"1","end":5,"full":"re:","gift":"cir:\"3\\"},{"start":8,"end":[],"delta":4}]})"));
  Ads().configWithRegion(true);
  // The rule is held in milliseconds and stored in seconds: 90000 becomes 90, and 90000 again at
  // the next launch.
  EXPECT_EQ(Prefs().GetInt("cf_fullTimeStart"), 90);
  EXPECT_EQ(Prefs().GetString("cf_clNumover"), "1,10,3");
  // The entry 7 is no object and is skipped, the text "1" is read as a number, and the array given
  // as an end becomes 0.
  EXPECT_EQ(Prefs().GetString("cf_special_data"),
            R"([{"start":1,"end":5,"delta":0,"gift":"cir:\"3\\"},{"start":8,"end":0,"delta":0}])");

  Quit();
  Launch();
  EXPECT_EQ(Prefs().GetInt("android_build_ver_show_bn"), 29);
  EXPECT_EQ(Rules().fullTimeStart, 90000);
  EXPECT_EQ(Rules().fullStepShowRe, (NetworkCodes{0, 10}));
  EXPECT_EQ(Rules().listSpecialShow.at(0).stepGift, "cir:\"3\\");

  ObjectAdsCf copy("de");
  copy.coppyFromOther(&Rules());
  EXPECT_EQ(copy.giftStepShowRe, NetworkCodes{0});
  EXPECT_EQ(copy.specialType, 1);
  // The copy takes the orders and special conditions but leaves this field at its own value.
  EXPECT_EQ(copy.verShowBanner, 0);
}

TEST_F(AdRules, OrdersKeepOnlyWhatAnEnabledNetworkServes) {
  Launch();
  Net(3).isEnable = false;
  Rules().parSerStepFull("cir:5,3,21#re:22,20,61,10");
  Rules().parSerStepFull2("cir:22,21,61#re:3,9");
  Rules().parSerStepGift("cir:20,0#re:3,60");
  Ads().reinit();
  // Nothing of cir:5,3,21 is left with network 3 disabled, so a default order steps in. The second
  // ad's fallback list below has no such default and stays empty.
  EXPECT_EQ(Rules().fullStepShowCircle, (NetworkCodes{0, 10, 60}));
  EXPECT_EQ(Rules().fullStepShowRe, (NetworkCodes{20, 10}));
  EXPECT_EQ(Rules().full2StepShowCircle, (NetworkCodes{21, 61}));
  EXPECT_TRUE(Rules().full2StepShowRe.empty());
  EXPECT_EQ(Rules().giftStepShowCircle, NetworkCodes{0});
  EXPECT_EQ(Rules().giftStepShowRe, NetworkCodes{60});
}

TEST_F(AdRules, ASpecialConditionHoldsWhileTheSessionCountIsInItsRange) {
  Prefs().SetString("cf_special_data", R"([{"start":0,"end":3,"full":"cir:60"},{"start":3,"end":9,"delta":60000}])");
  Launch();
  EXPECT_EQ(Rules().fullStepShowCircle, NetworkCodes{60});
  // A range includes its start and excludes its end: a count of 3 leaves 0 to 3 and enters 3 to 9.
  // That condition names no order, so the usual one returns.
  SDKManager::Instance()->counSessionGame = 3;
  Ads().checkChangeSpecialCon();
  EXPECT_EQ(Rules().fullStepShowCircle, NetworkCodes{3});

  Net(3).ready = {"full"};
  // Starts the spacing as if an ad had just been shown. The condition's delta of 60000
  // milliseconds then refuses at 59 seconds and allows at 60.
  Ads().setTimeShowFull();
  Pass(59);
  EXPECT_FALSE(ShowFull());
  Pass(1);
  EXPECT_TRUE(ShowFull());
}

TEST_F(AdRules, ThePlacementTableMergesUpToItsFirstFault) {
  PlacementRules rules;
  rules.Merge(R"({",lead,alias": {"flag": "0", "lv": 5, "type_ad": 1, "other": []}})");
  EXPECT_EQ(rules.Get("alias", -1)->lvStart, 5);
  EXPECT_EQ(rules.Get("alias", -1)->typeAd, 0);
  // A count gathered during play must survive the next merge, which replaces only the values that
  // it names.
  rules.Get("lead", -1)->countshow = 7;

  rules.Merge(R"({"lead,alias": {"lv": 9}, "bad": {"flag": "two"}, "late": {}})");
  EXPECT_TRUE(WasLogged("parserConfigAdsPlacement ex="));
  EXPECT_EQ(rules.Get("lead", 1)->flagShow, 0);
  EXPECT_EQ(rules.Get("lead", 1)->lvStart, 9);
  EXPECT_EQ(rules.Get("lead", 1)->countshow, 7);
  // The second table names both placements, yet only lead took the 9. The faulty entry "bad" then
  // stopped the merge, so "late" was never added.
  EXPECT_EQ(rules.Get("alias", 1)->lvStart, 5);
  EXPECT_EQ(rules.Get("late", -1), nullptr);
}

TEST_F(AdRules, EachRemovalCoversItsOwnKindsOfAd) {
  for (const auto& [flag, coversRewarded] : {std::pair{1, false}, {2, true}, {4, true}, {8, false}}) {
    Prefs().DeleteAll();
    Prefs().SetInt("key_mem_rm_ads", flag);
    EXPECT_TRUE(AdsHelper::isRemoveAds(0));
    EXPECT_EQ(AdsHelper::isRemoveAds(1), coversRewarded) << flag;
    // Clears flag 4 alone; the other three removals still hold afterwards.
    AdsHelper::resetAdsSub();
    EXPECT_EQ(AdsHelper::isRemoveAds(0), flag != 4);
  }
}

TEST_F(AdRules, ATimedRemovalOutlastsARestartAndThenEnds) {
  Launch();
  AdsHelper::setRemoveAds(ad_removal::kRewardedToo, 24, 0);
  // Given for a number of hours, even this kind leaves rewarded ads in place.
  EXPECT_FALSE(AdsHelper::isRemoveAds(1));
  Quit();
  Pass(24 * 3600 - 30);
  Launch();
  RunSeconds(10);
  EXPECT_TRUE(AdsHelper::isRemoveAds());
  // Bought with some seconds of the timed removal left. The 30 seconds after it run past that end,
  // which must not take the lasting removal away.
  AdsHelper::setRemoveAds(ad_removal::kForGood);
  RunSeconds(30);
  EXPECT_EQ(Prefs().GetInt("key_mem_rm_ads"), ad_removal::kForGood);
}

// However the end of an ad-free day finds the game, it ends as the game next looks: within the seconds between looks
// during play, and with no seconds of play to wait where the clocks moved on without them.
TEST_F(AdRules, ATimedRemovalEndsAsTheGameNextLooksAfterItRunsOut) {
  constexpr double kDay = 24 * 3600;
  const struct {
    const char* moment;
    std::function<void()> pass;
  } cases[] = {
      {"during play",
       [&] {
         platform.Time().ShiftWallClock(kDay);
         RunSeconds(5.5f);
       }},
      // A full-screen ad or a pause stops the game's time, not the clocks.
      {"under a paused game",
       [&] {
         Time::SetScale(0);
         Pass(kDay);
         RunSeconds(6);
       }},
      // The first frame after the frames stopped, as a window comes back from the background.
      {"with no frame",
       [&] {
         Pass(kDay);
         RunFrame();
       }},
      // The launch runs a second of play.
      {"across a restart",
       [&] {
         Quit();
         Pass(kDay);
         Launch();
       }},
  };
  for (const auto& [moment, pass] : cases) {
    Launch();
    AdsHelper::setRemoveAds(ad_removal::kTimed, 24, 0);
    RunSeconds(1);
    pass();
    EXPECT_FALSE(AdsHelper::isRemoveAds()) << moment;
    // The paused case leaves the scale at zero, which would stop the next case's game time.
    Time::SetScale(1);
    Reset();
  }
}

TEST_F(AdRules, TheServerTimedIntervalRunsOnTheServersClockAndGivesUpAfterFourTries) {
  Launch();
  *AdReports::askOnlineTime = [](const auto& answer) { answer(true, 1000 * 60000); };
  Ads().removeAdsWithTimeInterval(2, {});
  Quit();
  *AdReports::askOnlineTime = [](const auto& answer) { answer(true, 1100 * 60000); };
  Launch();
  Net(3).ready = {"full"};
  // The server's clock went from minute 1000 to 1100 between the launches, so 100 of the 120
  // minutes are gone. Nineteen more make 119 and still refuse, one more ends the removal.
  Pass(19 * 60);
  EXPECT_FALSE(ShowFull());
  Pass(60);
  EXPECT_TRUE(ShowFull());

  Quit();
  // The count is at least 1 once raised, so every answer reports a failure and the asking stops
  // after the fourth.
  int requests = 0;
  *AdReports::askOnlineTime = [&](const auto& answer) { answer(++requests == 0, -1); };
  Launch();
  RunSeconds(300);
  EXPECT_EQ(requests, 4);
}

}  // namespace
}  // namespace plumfall
