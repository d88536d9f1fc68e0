/*
 * Puts interstitial and rewarded requests to scripted fake networks and checks the result from
 * four sides: the return value, the journal of what each network was asked, the states the caller
 * heard, and the events logged. The fixture launches the game, a test arranges rules and fills,
 * asks for an ad, and plays the network's answers through the callback that the show handed over.
 * Table tests relaunch for each case and clear what the arranging recorded, so that the first
 * journal line belongs to the request under test. Later tests cover stacked ads, lost or late
 * answers, pausing, a randomised run and the start-up gates.
 */
#include <algorithm>
#include <deque>
#include <random>

#include "ads_fixture.h"
#include "game/ui/ads_helper_wrapper.h"
#include "kit/device/game_helper.h"
#include "kit/startup/popups/gates.h"
#include "kit/startup/startup_objects.h"

namespace plumfall {
namespace {

class FullScreenAds : public AdsTest {
 protected:
  void SetUp() override { Launch(); }

  void Relaunch() {
    Reset();
    Launch();
  }

  // Shows an interstitial and closes it. Says who showed it.
  std::string ShowAndClose(int level = 5) {
    // Both waits that refuse a request end at 30 seconds or just after, the spacing between
    // interstitials and the lock of an ad still open, so 31 seconds clears them.
    Pass(31);
    Clear();
    if (!ShowFull(level)) return "nobody";
    // A journal line starts with the network's code, and std::stoi stops at the first character
    // that is no digit: "10 show full" gives 10, the network whose ad is then answered.
    Answer(std::stoi(journal.at(0)), {AD_SHOW, AD_CLOSE});
    return journal.at(0);
  }
};

TEST_F(FullScreenAds, InterstitialGates) {
  // An empty outcome means that no network was asked at all. "3 load full" means that the show was
  // refused but a load was started, and a "10 show" that the request passed over network 3.
  const struct {
    const char* name;
    Action arrange;
    // What the request leads to first.
    const char* outcome;
  } cases[] = {
      {"open", [] {}, "3 show full"},
      {"removed", [] { AdsHelper::setRemoveAds(1); }, ""},
      {"local window", [] { Ads().setStartTimeNoAds(); }, ""},
      {"switched off", [] { Rules().maskAdsStatus = 5; }, ""},
      {"locked", [&] { ShowGift(), Pass(29); }, ""},
      {"lock given up", [&] { ShowGift(), Pass(30); }, "3 show full"},
      {"not the Nth", [&] { Rules().parserIntervalnumoverShow("1,5,2", true), ShowAndClose(), Pass(31); }, ""},
      {"N of other levels", [&] { Rules().parserIntervalnumoverShow("1,4,2", true), ShowAndClose(), Pass(31); },
       "3 show full"},
      {"placement off", [] { Ads().parserConfigAdsPlacement(R"({"full_win":{"flag":0}})"); }, ""},
      {"placement picks", [] { Ads().parserConfigAdsPlacement(R"({"full_win":{"flag":3}})"); }, "10 show full"},
      {"early session", [] { Rules().fullSessionStart = 2; }, ""},
      {"early level", [] { Rules().fullLevelStart = 6; }, ""},
      {"early time", [] { Rules().fullTimeStart = 60000; }, ""},
      // The first opening moves to now, and the time since it is none, not less.
      {"clock set back", [&] { platform.Time().ShiftWallClock(-60); }, "3 show full"},
      {"too soon", [&] { ShowAndClose(), Pass(29); }, "3 load full"},
      {"image instead", [&] { ShowAndClose(), Rules().fullImgDeltatime = 9000, Pass(9); }, "10 show full"},
      {"nothing loaded", [] { Net(3).ready = Net(10).ready = {}; }, "3 load full"},
      {"refused by one", [] { Net(3).acceptsShows = false; }, "10 show full"},
  };
  for (const auto& [name, arrange, outcome] : cases) {
    Relaunch();
    // Without a second ad behind the first, each case has one show at most to account for.
    Rules().full2TypeShow = 0;
    // Both networks have a fill, so a case that ends at network 10 does so by its rule or by a
    // refusal, not for want of an ad at network 3.
    Net(3).ready = Net(10).ready = {"full", "gift"};
    arrange();
    Clear();
    const bool isShown = ShowFull();
    RunFrame();
    EXPECT_EQ(journal.empty() ? "" : journal[0], outcome) << name;
    EXPECT_EQ(isShown, std::string(outcome).find("show") != std::string::npos) << name;
    EXPECT_EQ(events.count("show_ads_full"), isShown ? 1u : 0u) << name;
    // The fakes have answered nothing yet, so the caller must have heard nothing, whether the show
    // was accepted or refused.
    EXPECT_TRUE(heard.empty()) << name;
  }
}

TEST_F(FullScreenAds, RewardedGates) {
  using namespace gift_result;
  // The spacing counts from the close, not from the show. An ad shown at 0 and closed at 20
  // seconds still holds back a request at 24, four seconds after the close, and lets one through
  // at 26.
  const struct {
    const char* name;
    Action arrange;
    int result;
    const char* outcome;
  } cases[] = {
      {"open", [] {}, kShown, "3 show gift"},
      {"other ads removed", [] { AdsHelper::setRemoveAds(1); }, kShown, "3 show gift"},
      {"granted before all else", [] { AdsHelper::setRemoveAds(2), Rules().maskAdsStatus = 0; }, kShown, ""},
      {"switched off", [&] { ShowFull(), Rules().maskAdsStatus = 3; }, kDisabled, ""},
      {"locked", [&] { ShowGift(); }, kAnotherAdOpen, ""},
      {"too soon after the close", [&] { ShowGift(), Pass(20), Answer(3, {AD_CLOSE}), Pass(4); }, kRationed,
       "3 load gift"},
      {"spaced, then the clock set back",
       [&] { ShowGift(), Pass(20), Answer(3, {AD_CLOSE}), Pass(6), platform.Time().ShiftWallClock(-3600); }, kShown,
       "3 show gift"},
      {"refused by one", [] { Net(3).acceptsShows = false; }, kShown, "0 show gift"},
      {"refused by all", [] { Net(3).acceptsShows = Net(0).acceptsShows = false; }, kNotLoaded, "3 load gift"},
      {"high floor", [] { Net(0).isHighFloor = true, Ads().statusLogicIron = 1; }, kShown, "0 show gift"},
  };
  for (const auto& [name, arrange, result, outcome] : cases) {
    Relaunch();
    Net(3).ready = Net(0).ready = {"full", "gift"};
    arrange();
    Clear();
    EXPECT_EQ(ShowGift(), result) << name;
    EXPECT_EQ(journal.empty() ? "" : journal[0], outcome) << name;
    // A result of kShown with no network asked is a reward granted without an ad: the caller hears
    // AD_REWARD_OK at once, and no show is counted in the events.
    const bool isGranted = result == kShown && journal.empty();
    EXPECT_EQ(heard, isGranted ? States{AD_REWARD_OK} : States{}) << name;
    EXPECT_EQ(events.count("show_ads_reward"), result == kShown && !isGranted ? 1u : 0u) << name;
  }
}

TEST_F(FullScreenAds, TheDayCapLastsUntilANewDayButSparesTheResumeAd) {
  Reset();
  // The cap is one interstitial a day, stored before the launch. The refusal after a restart 60
  // seconds later shows that the day's count is stored too and not only held in memory.
  Prefs().SetInt("cf_fullTotalOfday", 1);
  const auto restartAfter = [&](double seconds) {
    Quit();
    Pass(seconds);
    Launch();
    Net(3).ready = {"full"};
  };
  restartAfter(0);
  EXPECT_TRUE(ShowFull());
  restartAfter(60);
  EXPECT_FALSE(ShowFull());
  // The placement "resume" is let through on the same capped day on which the default placement
  // was just refused.
  EXPECT_TRUE(ShowFull(5, "resume"));
  Answer(3, {AD_CLOSE});
  // A day that goes by while the game runs gives the allowance back as a start on it does.
  Pass(24 * 3600);
  RunFrame();
  Net(3).ready = {"full"};
  EXPECT_TRUE(ShowFull());
  restartAfter(24 * 3600);
  EXPECT_TRUE(ShowFull());
}

TEST_F(FullScreenAds, TheRotationMovesPastEveryNetworkTriedAndFitsALevelBand) {
  Rules().full2TypeShow = 0;
  // Network 0 has no fill, so the second request starts at 0, steps over it and shows 10 within
  // the same call.
  Rules().parSerStepFull("cir:3,0,10#re:60");
  Net(3).ready = Net(10).ready = {"full"};
  EXPECT_EQ(ShowAndClose(), "3 show full");
  EXPECT_EQ(ShowAndClose(), "10 show full");

  // The band covers levels 20 to 30 and replaces the order there. The default level 5 lies outside
  // it and goes on using cir:3,0,10.
  Rules().parserFullStepLevelShow("20;30;cir:10");
  EXPECT_EQ(ShowAndClose(20), "10 show full");
  EXPECT_EQ(ShowAndClose(), "3 show full");
  // The position now lies beyond the band's list.
  EXPECT_EQ(ShowAndClose(20), "10 show full");
  // Five calls of ShowAndClose have shown an ad by now, and the stored total counts them across
  // both orders.
  EXPECT_EQ(Prefs().GetInt("mem_count_to_show"), 5);
  EXPECT_TRUE(events.contains("show_ads_total_005") && events.contains("show_ads_full_10"));
}

TEST_F(FullScreenAds, APreloadWalksTheWholeOrderInUseAndAnswersOnce) {
  Rules().full2TypeShow = 0;
  Rules().parserFullStepLevelShow("20;30;cir:22,9,3,60#re:0,10,20");
  // Every network fails, so the load goes through the whole of the band's order, fallback list
  // included. Seven loads are asked for, yet the listener hears a single AD_LOAD_FAIL.
  for (const int code : {0, 3, 10, 60}) Net(code).loadAnswer = AD_LOAD_FAIL;
  Ads().loadFull4ThisTurn("win", false, 20, 0, false, Listener());
  EXPECT_EQ(TakeJournal(), (Lines{"0 load multi", "3 load full", "60 load native", "0 load full", "10 load full",
                                  "0 load native", "0 load native"}));
  EXPECT_EQ(heard, States{AD_LOAD_FAIL});

  Clear();
  // Network 3's answer does not end the walk, since network 0 is asked as well. The two different
  // codes reach the listener as one plain AD_LOAD_OK.
  Net(3).loadAnswer = AD_LOAD_OK_WAIT;
  Net(0).loadAnswer = AD_LOAD_FROM_EXIST;
  Ads().loadGift4ThisTurn("revive", 1, Listener());
  EXPECT_EQ(journal, (Lines{"3 load gift", "0 load gift"}));
  EXPECT_EQ(heard, States{AD_LOAD_OK});
}

TEST_F(FullScreenAds, TheStartPreloadsBothKinds) {
  Ads().isFullLoadStart = Ads().isGiftLoadStart = true;
  RunSeconds(3);
  EXPECT_EQ(Net(3).lastPlacement, "full_splash");
  RunSeconds(0.5f);
  EXPECT_EQ(Net(3).lastPlacement, "gift_default");
}

// The networks are started once; the lower floor's early interstitial is asked for again.
TEST_F(FullScreenAds, AReinitialisationRunsTheStartAgainHalfASecondLater) {
  // Eight seconds let the first start finish its own loads, which are then dropped from the
  // journal, so that what follows belongs to the reinitialisation.
  RunSeconds(8);
  TakeJournal();
  Ads().reinitAds();
  // The two runs bracket the half second: nothing may be asked by 0.45 seconds, and the load must
  // be there by 0.75.
  RunSeconds(0.45f);
  EXPECT_TRUE(journal.empty());
  RunSeconds(0.3f);
  EXPECT_EQ(journal, Lines{"10 load full"});
  EXPECT_EQ(Net(10).lastPlacement, "full_splash");
}

TEST_F(FullScreenAds, OnlyTheLastOfTwoStackedAdsReportsItsEnd) {
  Net(3).ready = {"gift"};
  Net(0).ready = {"native"};
  ASSERT_EQ(ShowGift(), gift_result::kShown);
  EXPECT_EQ(Net(0).lastPlacement, "full_2_revive");
  EXPECT_EQ(Net(0).lastDelay, 2);
  // The reward is passed on at once, but this close is held back because the second ad is still
  // open. The caller would otherwise go on with the game underneath it.
  Answer(3, {AD_SHOW, AD_REWARD_OK, AD_CLOSE});
  EXPECT_EQ(Ads().count4AdShowing(), 1);
  Answer(0, {AD_SHOW, AD_CLOSE});
  EXPECT_EQ(heard, (States{AD_SHOW, AD_REWARD_OK, AD_SHOW2, AD_CLOSE2}));
  EXPECT_EQ(Ads().count4AdShowing(), 0);
}

TEST_F(FullScreenAds, ASecondAdOfTheSameNetworkWaitsForTheClose) {
  Net(3).fullAdNetwork = "Google AdManager";
  Net(3).ready = Net(10).ready = {"full"};
  ASSERT_TRUE(ShowFull());
  EXPECT_TRUE(Net(10).shows.empty());
  EXPECT_EQ(Ads().count4AdShowing(), 1) << "the first ad is still on screen";
  Answer(3, {AD_CLOSE});

  Rules().full2TypeShow = 4;
  EXPECT_EQ(ShowAndClose(), "3 show full");
  Answer(10, {AD_SHOW_FAIL});
  // The close of network 3 is missing here because the second ad took over the request. The
  // failure of that ad is then the one end that the caller hears.
  EXPECT_EQ(heard, (States{AD_SHOW, AD_SHOW_FAIL2}));
}

TEST_F(FullScreenAds, ASecondAdWaitsForItsCountOfEarlierInterstitials) {
  Rules().full2TypeShow = 1;
  // The second ad needs one earlier interstitial. The first request has none before it and goes
  // alone, the next has one and brings the native ad along.
  Rules().full2CountFull = 1;
  Net(3).ready = {"full"};
  Net(0).ready = {"native"};
  EXPECT_EQ(ShowAndClose(), "3 show full");
  EXPECT_TRUE(Net(0).shows.empty()) << "the very first interstitial goes alone";
  EXPECT_EQ(ShowAndClose(), "3 show full");
  EXPECT_EQ(Net(0).shows.size(), 1u);
  EXPECT_EQ(Prefs().GetInt("count_full_4_point"), 2);
}

TEST_F(FullScreenAds, AMissingEndIsReportedOnceAfterThreeSecondsOfGameTime) {
  Net(3).ready = {"full"};
  ASSERT_TRUE(ShowFull());
  // At scale zero game time stands still, so these five seconds do not count towards the three
  // after which an end is taken as missing.
  Time::SetScale(0);
  RunSeconds(5);
  EXPECT_TRUE(heard.empty());
  Time::SetScale(1);
  // Seven seconds are more than twice the three, so a report that repeated itself would show up in
  // the states heard. The late close is still passed on.
  RunSeconds(7);
  Answer(3, {AD_CLOSE});
  EXPECT_EQ(heard, (States{AD_SHOW_MISS_CB, AD_CLOSE}));
}

TEST_F(FullScreenAds, TheResumeMessagePausesTheGameUntilItsAdEnds) {
  const auto comeBack = [&] {
    Stage::Get().SendMessage("GameAdsHelperBridge", "showOpenAd");
    RunFrame();
  };
  Net(3).ready = {"full"};
  // This holds back one return only: the second comeBack shows an ad though nothing has set the
  // flag to true again.
  GameHelper::Instance()->SetIsAlowShowOpen(false);
  comeBack();
  EXPECT_TRUE(journal.empty());
  comeBack();
  EXPECT_EQ(Net(3).lastPlacement, "full_resume");
  EXPECT_EQ(Time::Scale(), 0);
  Answer(3, {AD_CLOSE});
  EXPECT_EQ(Time::Scale(), 1);

  Pass(6);
  // The network answers from within the show call. A pause set after that call returned would come
  // later than the end that lifts it, and the game would stay at scale zero.
  Net(3).showAnswers = {AD_SHOW_FAIL};
  comeBack();
  EXPECT_EQ(Net(3).shows.size(), 2u);
  EXPECT_EQ(Time::Scale(), 1) << "a failure inside the call must not leave the game paused";
}

TEST_F(FullScreenAds, AppOpenRevenueNeedsThreeFields) {
  std::vector<int64_t> values;
  AdReports::OnRevenue->Connect(nullptr, [&](const AdRevenue& revenue) { values.push_back(revenue.value); });
  // Texts with two or four fields are dropped. Three fields are enough to be reported even if the
  // numbers cannot be read, in which case the value is 0.
  for (const char* text : {"3;USD;1500", "3;USD", "3;USD;1;1", "x;USD;x"}) {
    Stage::Get().SendMessage("GameAdsHelperBridge", "onOpenAdPaidEvent", text);
  }
  RunFrame();
  EXPECT_EQ(values, (std::vector<int64_t>{1500, 0}));
}

TEST_F(FullScreenAds, TheFacadeLetsTheGameGoOnWithoutAnyAd) {
  Lines notices;
  AdsHelperWrapper::OnNotice->Connect(nullptr, [&](const std::string& text) { notices.push_back(text); });
  int closes = 0;
  for (int round = 0; round < 2; ++round) {
    EXPECT_FALSE(AdsHelperWrapper::ShowFull("win", [&] { ++closes; }));
    EXPECT_EQ(AdsHelperWrapper::ShowGift("revive", Listener()), gift_result::kNotLoaded);
    // The first round runs with an ads helper that has nothing loaded, the second without any
    // instance. Both must run the close callback and give one notice.
    AdsHelper::ClearInstance();
  }
  EXPECT_EQ(closes, 2);
  EXPECT_EQ(notices, Lines(2, "No ads available!"));
  EXPECT_TRUE(heard.empty());
}

// Networks fill, refuse, fail inside the call, answer after the lock has expired, repeat a reward and end twice. A
// request hears one outcome: its close, the reward refused, or the reward paid once.
TEST_F(FullScreenAds, EveryAcceptedShowEndsOnceAndPaysOnlyWhatWasEarned) {
  struct Request {
    // An interstitial keeps this true even when refused, since the facade runs the close callback
    // without an ad too. A rewarded request must end only if it was accepted.
    bool mustEnd = true;
    int ends = 0, earned = 0, paid = 0;
  };
  struct OpenAd {
    AdCallBack callback;
    // Null for an ad that cannot earn a reward, such as an interstitial or the second ad of a
    // stack.
    Request* rewarded;
  };
  int accepted = 0, rewards = 0;
  for (unsigned seed = 0; seed < 21; ++seed) {
    Relaunch();
    // The 21 seeds run through the values 0 to 6 three times each.
    Rules().full2TypeShow = static_cast<int>(seed % 7);
    // The standard fixes this generator's sequence, so a seed named in a failure replays the same
    // run on every platform.
    std::mt19937 random(seed);
    const auto oneIn = [&](unsigned n) { return random() % n == 0; };
    // Callbacks and open ads keep references to the requests. A deque leaves them valid as it
    // grows at the end, where a vector would move its elements.
    std::deque<Request> requests;
    std::vector<OpenAd> open;

    const auto collectShows = [&] {
      for (const std::string& line : TakeJournal()) {
        if (line.find("show") == std::string::npos) continue;
        FakeNetwork& network = Net(std::stoi(line));
        // Requests are collected before the next one is made, so a rewarded show belongs to the
        // last request. One scripted to fail inside the call has already ended and may earn
        // nothing.
        const bool canEarn = line.ends_with("gift") && network.showAnswers.empty();
        open.push_back({network.shows.front(), canEarn ? &requests.back() : nullptr});
        network.shows.erase(network.shows.begin());
      }
    };
    const auto endAnAd = [&] {
      std::swap(open[random() % open.size()], open.back());
      const OpenAd ad = open.back();
      open.pop_back();
      if (oneIn(4)) {
        ad.callback(AD_SHOW_FAIL);
      } else if (ad.rewarded && oneIn(2)) {
        for (int repeat = oneIn(3) ? 2 : 1; repeat > 0; --repeat) {
          ++ad.rewarded->earned;
          ad.callback(AD_REWARD_OK);
        }
      } else if (ad.rewarded && oneIn(2)) {
        ad.callback(AD_REWARD_FAIL);
      }
      // The close follows a failure as well, so that some ads end twice.
      ad.callback(AD_CLOSE);
      // A close can set off the show of a second ad that was waiting for it.
      collectShows();
    };

    for (int step = 0; step < 150; ++step) {
      for (const int code : {0, 3, 10, 60}) {
        Net(code).ready = oneIn(3) ? std::set<std::string>{} : std::set<std::string>{"full", "gift", "native", "open"};
        Net(code).acceptsShows = !oneIn(4);
        Net(code).showAnswers = oneIn(6) ? States{AD_SHOW_FAIL} : States{};
      }
      // The entry must exist before the call, because a callback may run inside it.
      Request& request = requests.emplace_back();
      if (oneIn(2)) {
        accepted += AdsHelperWrapper::ShowFull("win", [&request] { ++request.ends; });
      } else {
        // Any state but the reward counts as an end, so an AD_SHOW that slipped through the facade
        // would break the sum below.
        const auto count = [&request](AD_State state) { ++(state == AD_REWARD_OK ? request.paid : request.ends); };
        request.mustEnd = AdsHelperWrapper::ShowGift("revive", count) == gift_result::kShown;
      }
      collectShows();
      RunFrame();
      collectShows();
      // Waits run from 0 to 39 seconds, so some outlast the 30-second lock and a new ad opens
      // while an older one is still unanswered.
      Pass(static_cast<double>(random() % 40));
      while (!open.empty() && !oneIn(3)) endAnAd();
    }
    while (!open.empty()) endAnAd();
    RunFrame();

    for (const Request& request : requests) {
      ASSERT_EQ(request.ends + request.paid, request.mustEnd ? 1 : 0) << "seed " << seed;
      // A reward repeated by the network gives earned 2 but paid 1, with ends at 0.
      ASSERT_EQ(request.paid, std::min(request.earned, 1)) << "seed " << seed;
      rewards += request.paid;
    }
    EXPECT_EQ(Ads().count4AdShowing(), 0) << "seed " << seed;
  }
  // Guards against a run in which nearly everything was refused and the checks above had little to
  // test.
  EXPECT_GT(accepted, 200);
  EXPECT_GT(rewards, 100);
}

// The start-up gates end with an interstitial, which their placement rule may switch off.
TEST_F(FullScreenAds, TheLastGateClosesWithItsInterstitial) {
  const auto takeShows = [this] {
    Lines shows = TakeJournal();
    std::erase_if(shows, [](const std::string& line) { return line.find(" show ") == std::string::npos; });
    return shows;
  };
  const struct {
    int gates;
    int flagShow;
    Lines shows;
  } cases[] = {
      {1, 3, {"10 show full"}},  // the rule's flag less one picks the lower floor
      {3, 3, {"10 show full"}},  // after the second gate only
      {3, 0, {}},
  };
  for (const auto& [gates, flagShow, shows] : cases) {
    Relaunch();
    RegisterStartupTemplates();
    Prefs().SetInt("cf_show_langage", gates);
    Prefs().SetInt("cf_show_first_open", 0);
    Rules().fullLevelStart = 0;
    // The rule is changed in place through the returned pointer, so this has to follow the
    // relaunch of each case.
    Ads().getCfAdsPlacement("full_chooseage", 3)->flagShow = flagShow;
    Net(10).ready = {"full"};
    SDKManager::Instance()->onSplashFinishLoding(true);
    for (const char* gate : {"UIChooseLanguage", "UIChooseAge"}) {
      // A gate that the case does not open is not found and is skipped.
      if (GameObject* popup = FindObject(gate)) {
        EXPECT_TRUE(takeShows().empty()) << gate << " opened after an interstitial";
        popup->Require<GateWrapper>().onClose();
        RunFrame();
      }
    }
    EXPECT_EQ(takeShows(), shows) << gates << " gates, flag " << flagShow;
    if (!shows.empty()) {
      EXPECT_EQ(Net(10).lastPlacement, "full_chooseage");
    }
  }
}

}  // namespace
}  // namespace plumfall
