#include "desktop/store/store_stand_in.h"
#include "kit/ads/ads_helper.h"
#include "kit/store/handle_sub.h"
#include "kit/store/inapp_helper.h"
#include "platform/analytics_service.h"
#include "platform/clock.h"
#include "platform/data_folder.h"
#include "platform/preferences.h"
#include "support/game_test.h"
#include "support/log_watch.h"

namespace plumfall {
namespace {

constexpr double kHour = 3600;
constexpr double kDay = 24 * kHour;

class StoreTest : public GameTest {
 protected:
  StoreTest() {
    // Connected from the start hook because a start can itself pay the day's reward. Subscriptions
    // and daily packs note their days in the same list.
    afterStart = [this] {
      const auto note = [this](const std::string&, int day) { days.push_back(day); };
      InappHelper::SubCallback->Connect(nullptr, note);
      InappHelper::FakeSubDailyCallback->Connect(nullptr, note);
    };
  }

  static InappHelper& Store() { return *InappHelper::Instance(); }

  void StartAfter(double seconds = 0) {
    // The game is stopped before the clock moves, so the time passes while it is closed. The short
    // wait at the end lets the store become ready; a purchase before that is refused.
    Quit();
    WallClock().ShiftWallClock(seconds);
    Launch();
    Wait(0.3f);
  }

  // True means only that the purchase was taken on; its result comes later through the callback. A
  // refusal returns false and adds no answer.
  bool Begin(const std::string& id) {
    return Store().BuyPackage(id, "shop", [this](const PurchaseCallback& answer) { answers.push_back(answer.status); });
  }

  void Buy(const std::string& id, const char* choice = "storeBuy") {
    ASSERT_TRUE(Begin(id));
    TapWhenReady(choice);
    Wait(0.5f);
  }

  std::vector<int> answers;
  // The day numbers of the daily rewards, over all runs.
  std::vector<int> days;
};

std::string CatalogueFor(const std::string& country) {
  // The product own is not in the built-in catalogue, so finding it proves that this text is in
  // force.
  return R"({")" + country + R"(":{"consum":[{"id":"own","pkg":"own.sku","price":"$1"}]}})";
}

TEST_F(StoreTest, ADownloadedCatalogueIsUsedOnlyWhenSoundAndForThisPlayer) {
  struct Case {
    std::string country;
    std::string text;
    bool isUsed;
  };
  StartAfter();
  // A default section suits everyone, a country's section must match the player's, with AR
  // matching ar and vi matching vn. One entry without a package, or two entries sharing one,
  // rejects the whole text, and the built-in catalogue with removeads stays in force.
  for (const Case& c : std::vector<Case>{
           {"us", CatalogueFor("default"), true},
           {"ca", CatalogueFor("ca"), true},
           {"AR", CatalogueFor("ar"), true},
           {"vi", CatalogueFor("vn"), true},
           {"us", CatalogueFor("de"), false},
           {"us", "this is not a catalogue", false},
           {"us", R"({"default":{"consum":[{"id":"own","pkg":"a","price":"1"},{"id":"b"}]}})", false},
           {"us", R"({"default":{"sub":[{"id":"own","pkg":"a","price":"1"},{"id":"b","pkg":"a","price":"1"}]}})",
            false},
       }) {
    Prefs().SetString("mem_countryCode", c.country);
    Files().Write(InappUtil::kDownloadedCatalogue, c.text);
    Catalogues all;
    const InappCountryOb inForce = InappUtil::Load(all);
    EXPECT_EQ(inForce.WithId("own") != nullptr, c.isUsed) << c.text;
    EXPECT_EQ(inForce.WithId("removeads") != nullptr, !c.isUsed) << c.text;
  }
}

TEST_F(StoreTest, PricesComeBackFromTheCacheFile) {
  StartAfter();
  // The comma, the quote and the euro sign would each upset a careless text format, so the price
  // must survive all three. The restart in between discards the value held in memory.
  Store().listCurr.WithId("gold_1")->price = "1,\"09 €";
  Store().savePrice();
  StartAfter();
  Store().getMemPrice();
  EXPECT_EQ(Store().listCurr.WithId("gold_1")->price, "1,\"09 €");
}

TEST(Receiver, TablesSkipShapelessEntriesAndEndAtABadNumber) {
  InappRcvObject receiver;
  // Entries without exactly one colon are skipped, here odd and a:1:2. A value that is no number
  // ends the reading, so late is lost although it is well formed.
  receiver.money = "gold:100,odd,a:1:2,ticket:5,gem:x,late:1";
  receiver.equipments = "hat:1#2#3";
  EXPECT_EQ(receiver.getMoneys(), (InappRcvObject::Amounts{{"gold", 100}, {"ticket", 5}}));
  EXPECT_EQ(receiver.getEquipment("hat")->listValue, (std::vector{1, 2, 3}));
}

TEST(Receipt, OnlyTheKnownStoresAreReadable) {
  // A Google payload must itself hold a json entry, which is why an empty object fails, while the
  // Apple one may be plain text.
  EXPECT_TRUE(HandleSub::IsReadableReceipt(R"({"Store":"GooglePlay","Payload":"{\"json\":\"\"}"})"));
  EXPECT_TRUE(HandleSub::IsReadableReceipt(R"({"Store":"AppleAppStore","Payload":"x"})"));
  for (const char* receipt : {R"({"Store":"GooglePlay","Payload":"{}"})", R"({"Store":"Other","Payload":"x"})",
                              R"({"Store":"AmazonApps","Payload":null})", "junk"}) {
    EXPECT_FALSE(HandleSub::IsReadableReceipt(receipt)) << receipt;
  }
}

TEST_F(StoreTest, ARefusedPurchaseNeverCallsBackAndLeavesTheWaitingOneAlone) {
  Launch();
  EXPECT_FALSE(Begin("gold_1")) << "not initialised";
  Wait(0.3f);
  StoreStandIn::Get().unavailable.insert("com.example.plumfall.gold_2");
  EXPECT_FALSE(Begin("gold_2"));
  EXPECT_FALSE(Begin("no_such_product"));
  EXPECT_TRUE(Begin("gold_3"));
  // One purchase may wait at a time. Refusing gold_4 must not disturb gold_3, whose success is the
  // single answer.
  EXPECT_FALSE(Begin("gold_4"));
  TapWhenReady("storeBuy");
  Wait(0.5f);
  EXPECT_EQ(answers, std::vector{PurchaseCallback::kSucceeded});
}

TEST_F(StoreTest, ALateAnswerDoesNotReachTheCallerOfAnotherProduct) {
  StartAfter();
  // The answer takes a second but Buy waits half of that, so gold_1 is still open when Buy
  // returns.
  StoreStandIn::Get().answerSeconds = 1;
  Buy("gold_1");
  // After 20 minutes the open purchase no longer blocks a new one. Its late answer then arrives
  // while gold_6 is waiting and must reach no caller; the one answer noted is the cancelled
  // gold_6.
  WallClock().ShiftWallClock(1200);
  ASSERT_TRUE(Begin("gold_6"));
  Wait(1);
  EXPECT_TRUE(answers.empty());
  TapWhenReady("storeCancel");
  Wait(1.2f);
  EXPECT_EQ(answers, std::vector{PurchaseCallback::kFailed});
}

TEST_F(StoreTest, PurchasesAreReportedUnderTheEndOfTheirStoreId) {
  StartAfter();
  Buy("gold_1");
  Buy("gold_2", "storeDecline");
  const std::string journal = Files().Read("analytics.jsonl").value_or("");
  // Dots become underscores and only the last 25 characters of the store id are kept, so
  // com_example loses its first two letters.
  for (const char* text : {"IAP_click_m_example_plumfall_gold_1", "IAP_suc_purchase", "0.693",
                           "IAP_suc_m_example_plumfall_gold_1", "IAP_fail_m_example_plumfall_gold_2"}) {
    EXPECT_NE(journal.find(text), std::string::npos) << text;
  }
}

TEST_F(StoreTest, APurchaseArrivesWhenItsReportsFail) {
  struct BrokenAnalytics : EngineAnalytics {
    void CustomEvent(const std::string&, const EventParameters&) override { throw std::runtime_error("offline"); }
  };
  StartAfter();
  EngineAnalytics::Install(std::make_unique<BrokenAnalytics>());
  Buy("removeads");
  EXPECT_EQ(answers, std::vector{PurchaseCallback::kSucceeded});
  EXPECT_TRUE(AdsHelper::isRemoveAds());
  // Nothing pending means the purchase was also confirmed to the store, although each custom event
  // threw. The failure must still be logged.
  EXPECT_EQ(StoreStandIn::Get().PendingCount(), 0);
  EXPECT_GT(TakeLoggedErrors("offline"), 0);
}

TEST_F(StoreTest, ASubscriptionRewardsOnceADayThroughRenewalAndKeepsAdsAwayUntilItExpires) {
  // Far east of UTC, where the two dates differ for half of each day.
  WallClock().SetUtcOffsetMs(13 * kMsPerHour);
  StartAfter();
  Buy("vip_weekly");
  for (int day = 2; day <= 8; ++day) {
    StartAfter(kDay);
    // A second start on the same day must not reward again. Day 8 begins the renewed week, so the
    // count returns to 1.
    StartAfter();
    EXPECT_TRUE(AdsHelper::isRemoveAds(1)) << day;
  }
  EXPECT_EQ(days, (std::vector{1, 2, 3, 4, 5, 6, 7, 1}));

  Buy("vip_weekly", "storeUnsubscribe");
  // The renewed week still runs after the cancellation: ads stay away 6 days and 23 hours later,
  // and come back 2 hours after that.
  StartAfter(7 * kDay - kHour);
  EXPECT_TRUE(AdsHelper::isRemoveAds(1));
  StartAfter(2 * kHour);
  EXPECT_FALSE(AdsHelper::isRemoveAds());
  EXPECT_TRUE(Store().isExpireSub("vip_weekly"));
  Buy("vip_weekly");
  EXPECT_TRUE(AdsHelper::isRemoveAds(1));
}

TEST_F(StoreTest, ASubscriptionThatOnlyTheStoreRemembersIsTakenUpOnItsDay) {
  StartAfter();
  Buy("vip_weekly");
  // This wipes what the game remembers and leaves the store's record. Three days after the
  // purchase the reward is that of day 4, not a new day 1.
  Prefs().DeleteAll();
  StartAfter(3 * kDay);
  EXPECT_EQ(days, (std::vector{1, 4}));
  EXPECT_TRUE(AdsHelper::isRemoveAds(1));
}

TEST_F(StoreTest, ADailyPackRewardsOnEachDayOfItsPeriodOnce) {
  StartAfter();
  Buy("orchard_chest");
  // Counted from the purchase, the starts fall at 1 hour, 1 day 1 hour, 1 day 2 hours, 6 days 2
  // hours and 7 days 2 hours. They pay day 2 and day 7 once each, never make up for days 3 to 6,
  // and the last finds the period over and clears the date.
  for (const double wait : {kHour, kDay, kHour, 5 * kDay, kDay}) StartAfter(wait);
  EXPECT_EQ(days, (std::vector{1, 2, 7}));
  EXPECT_EQ(Store().GetPurchaseDate("orchard_chest"), 0);
}

}  // namespace
}  // namespace plumfall
