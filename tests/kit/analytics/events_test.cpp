/*
 * Raises analytics events, device tokens and attribution data in a launched game, then reads a
 * journal to see what reached each destination. The journal keeps analytics, engine and
 * attribution entries apart, so one event can be checked in the form that each received. After a
 * plain Launch, the service has not answered yet and events are held back, so those tests let time
 * pass before they read. Tests that begin with LaunchWith read without that wait. A restart shows
 * which values were stored and not just held in memory.
 */
#include <thread>

#include "base/text.h"
#include "kit/ads/ad_reports.h"
#include "kit/ads/ads_helper.h"
#include "kit/analytics/analytic_common_param.h"
#include "kit/analytics/apps_flyer_helper_script.h"
#include "kit/analytics/fir_helper.h"
#include "kit/promotion/cross_promotion.h"
#include "kit/startup/kit_reports.h"
#include "kit/startup/sdk_manager.h"
#include "platform/data_folder.h"
#include "support/loopback_server.h"
#include "support/remote_config_test.h"

namespace plumfall {
namespace {

using Journal = AnalyticsJournal;
using Events = RemoteConfigTest;
using Attribution = RemoteConfigTest;

TEST_F(Events, WaitForTheServiceThenFollowTheLoginOnceEachAsTexts) {
  // An event logged before the start is dropped, not queued: the end of the test finds no trace of
  // it.
  beforeStart = [] { FIRhelper::logEvent("too_early"); };
  Launch();
  FIRhelper::logEvent("first", {{"level", 12}, {"price", 0.99}, {"won", true}});
  KitReports::OnEvent->Emit("second");
  // The service has not answered yet, so both events must still be held back. Without this check,
  // the order found below could come from direct sends as well as from the queue.
  EXPECT_TRUE(Journal::Read(Journal::kAnalytics).empty());
  Wait(0.2f);

  const std::vector<Json> sent = Journal::Read(Journal::kAnalytics);
  // The game may log more after these three, so the count is a minimum. The assertion ends the
  // test before the indexing below could run past the end.
  ASSERT_GE(sent.size(), 3u);
  EXPECT_EQ(sent[0]["event"], Json("login"));
  // Analytics gets each value as a text: 12 becomes "12" and true becomes "True" with a capital.
  // The engine entry checked below keeps the number and boolean types.
  EXPECT_EQ(sent[1]["parameters"].Write(), R"({"level":"12","price":"0.99","won":"True"})");
  EXPECT_EQ(sent[2]["event"], Json("second"));
  EXPECT_TRUE(Reports("too_early").empty());
  ASSERT_EQ(Reports("first", Journal::kEngine).size(), 1u);
  EXPECT_EQ(Reports("first", Journal::kEngine)[0].Write(), R"({"level":12,"price":0.99,"won":true})");
}

TEST_F(Events, WithoutTheServiceTheGameStartsOnItsStoredValues) {
  remoteFile = "RemoteConfig/default";
  Launch();
  // Setting the status after Launch is early enough, because the answer is taken up only in the
  // frames that Wait runs.
  AnalyticsStandIn::Get().status = "UnavailableMissing";
  Wait(10);
  EXPECT_EQ(Reports("game_open", Journal::kEngine).size(), 1u);
  EXPECT_TRUE(Journal::Read(Journal::kAnalytics).empty());
  EXPECT_EQ(*FIRhelper::isFetchConfig, 0);
}

TEST_F(Events, TheLatestTokenFromAnyThreadIsKept) {
  LaunchWith();
  std::thread([onToken = AnalyticsStandIn::Get().messaging.onToken] {
    onToken("newer");
    onToken("");
  }).join();
  // join has ended both calls, yet the old token still stands: a token from another thread waits
  // for a frame. The empty one that came last must not displace "newer".
  EXPECT_EQ(FIRhelper::Instance()->gcm_id(), AnalyticsStandIn::kToken);
  RunFrame();
  Restart();
  EXPECT_EQ(FIRhelper::Instance()->gcm_id(), "newer");
}

TEST_F(Events, TheBlockedCountryClosesTheGameAfterHalfAMinute) {
  country = "CN";
  LaunchWith();
  // The two waits enclose the limit: still open at 29 seconds, closed by 31 at the latest.
  Wait(29);
  EXPECT_FALSE(Stage::Get().IsQuitRequested());
  EXPECT_TRUE(RunUntil([] { return Stage::Get().IsQuitRequested(); }, 2));
  EXPECT_EQ(AdsHelper::Instance(), nullptr);
}

TEST_F(Events, TheJournalIsCapped) {
  LaunchWith();
  for (int i = 0; i < 30; ++i) FIRhelper::logEvent("big", {{"text", std::string(100'000, 'x')}});
  // The thirty texts alone come to 3,000,000 characters. Old entries have to go for the two files
  // to stay under three times the limit of one.
  EXPECT_LT(Files().SizeOf(Journal::kFile) + Files().SizeOf(Journal::kOlderFile), 3 * Journal::kLargestBytes);
  EXPECT_TRUE(Files().Exists(Journal::kOlderFile));
}

TEST_F(Attribution, TheMediaSourceIsStoredAndReportedWhenItChanges) {
  LaunchWith();
  const auto receive = [](const std::string& data) {
    AppsFlyerHelperScript::Instance()->onConversionDataSuccess(data);
  };
  const std::pair<std::string, int> kTypes[] = {
      {"restricted", 0}, {"x_ironsource_int", 6}, {"organic", 10}, {"Facebook Ads", 3}, {"Facebook Ads", 3}};
  for (const auto& [source, type] : kTypes) {
    // Set again in each round, because a source other than type 6 turns it to 0 and would hide
    // what the next source does.
    AdsHelper::Instance()->statusLogicIron = 1;
    receive(Json().Set("media_source", source).Set("campaign", "été_0123456789_0123456789").Write());
    EXPECT_EQ(static_cast<int>(SDKManager::Instance()->mediaType), type);
    EXPECT_EQ(AdsHelper::Instance()->statusLogicIron, type == 6);
  }
  // JSON that breaks off must change nothing; the stored type is checked after the restart.
  receive("{\"media_source\": ");
  EXPECT_EQ(Reports("meName_Facebook Ads").size(), 1u);
  // The cut counts characters, not UTF-8 bytes: "été_" is 4, the digits 10, "_012" another 4,
  // which makes 18. Five deliveries of the same campaign give one report.
  EXPECT_EQ(Reports("meCam_été_0123456789_012").size(), 1u);

  // A peach is two UTF-16 units: two are long enough to report, and the first eighteen units hold nine.
  const std::string peach = "\U0001F351";
  for (const int peaches : {2, 12}) {
    std::string campaign;
    for (int i = 0; i < peaches; ++i) campaign += peach;
    receive(Json().Set("campaign", campaign).Write());
  }
  EXPECT_EQ(Reports("meCam_" + peach + peach).size(), 1u);
  std::string nine;
  for (int i = 0; i < 9; ++i) nine += peach;
  EXPECT_EQ(Reports("meCam_" + nine).size(), 1u);
  Restart();
  // The campaigns sent last had no media_source, and they must leave the stored type as it was.
  EXPECT_EQ(SDKManager::Instance()->mediaType, MediaSourceType::Facebook_Ads);
}

TEST_F(Attribution, ConversionDataReachesTheEventLogEscapedAndOnce) {
  LoopbackServer server;
  Launch();
  Prefs().SetString("mem_url_log", server.Url(""));
  // Unescaped, the quotes in this campaign would end its text and add a key named admin to the
  // body.
  Settings().Set("attribution.conversionData", Json().Set("campaign", R"(a","admin":"1)").Set("k\"", nullptr));
  Wait(0.2f);
  AppsFlyerHelperScript::Instance()->onConversionDataSuccess("{}");
  EXPECT_EQ(AppsFlyerHelperScript::Instance()->isLogCon, 0);
  // The loopback server answers in real time, so advancing the game's clock would not bring the
  // request in.
  ASSERT_TRUE(RunInRealTimeUntil([&] { return !server.Requests().empty(); }));
  // Keys go out with a space at their end, quotes are escaped in keys and values alike, and null
  // becomes an empty text.
  EXPECT_EQ(PercentDecode(server.Requests()[0].body),
            R"({"af_status ":"Organic","campaign ":"a\",\"admin\":\"1","k\" ":""})");
}

TEST_F(Attribution, HearsOfPurchasesPromotionsAndAdMilestones) {
  LaunchWith();
  AppsFlyerHelperScript::logPurchase("gold", "0.99", "EUR");
  CrossPromotion::Instance().onClick.Emit("other.game");
  CrossPromotion::Instance().onImpression.Emit("other.game");
  AdReports::OnMilestone->Emit("show_ads_total_003");
  AdReports::OnShow->Emit(AdKind::Rewarded, "gift_default", 7);

  // at(0) throws when nothing was reported, so a missing event fails the test instead of reading
  // past the end.
  EXPECT_EQ(Reports("af_purchase", Journal::kAttribution).at(0).Write(),
            R"({"af_content_id":"gold","af_currency":"EUR","af_revenue":"0.99"})");
  for (const char* event : {"promo_click", "promo_impression"}) {
    EXPECT_EQ(Reports(event, Journal::kAttribution).at(0).Write(),
              R"({"af_promo_appid":"com.example.plumfall","appId":"other.game","campaign":"cross_promo_campaign"})");
  }
  EXPECT_EQ(Reports("show_ads_total_003", Journal::kAttribution).size(), 1u);
  // The kind of ad picks the counter: the 7 sent with a rewarded ad must not show up in the count
  // of full ads.
  EXPECT_EQ(AnalyticCommonParam::countShowAdsGift(), 7);
  EXPECT_EQ(AnalyticCommonParam::countShowAdsFull(), 0);
}

}  // namespace
}  // namespace plumfall
