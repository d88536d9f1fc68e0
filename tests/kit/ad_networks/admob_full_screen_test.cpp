/*
 * Follows full-screen ads, rewarded, interstitial, app-open and native, from request to close,
 * with the test raising the plugin's events. A load walks a placement's list of floor ids until
 * one fills or the list ends; a show then reports its states to the listener, and reading them
 * with Heard() empties the list. Game placements such as gift_revive are served by a default one,
 * so events often name a different placement from the request. Later tests cover paid events,
 * floor lists sent by remote config, and the adapter that has no plugin behind it.
 */
#include "kit/ad_networks/admob/ads_admob.h"
#include "kit/ad_networks/network_test.h"
#include "kit/remote_config/remote_signals.h"

namespace plumfall {
namespace {

using enum AD_State;
using Type = PluginAdType;

class AdmobFullScreen : public NetworkTest {
 protected:
  void SetUp() override { Launch(); }

  // Leaves a rewarded ad ready in the default placement. A show uses it up, even a refused one, so
  // it is called again before the next.
  void FillGift() {
    Admob().loadGift("gift_default", {});
    Raise("onLoaded", Type::Rewarded, "gift_default");
  }

  // Lists the ids in the order in which a load asks for them.
  static Lines FloorsOf(const AdPlacementBase* placement) {
    Lines ids;
    for (const AdECPMItem& floor : placement->adECPM.list) ids.push_back(floor.adsId);
    return ids;
  }
};

TEST_F(AdmobFullScreen, TheWaterfallAsksEachFloorAndGivesUpASecondAfterTheLast) {
  Configure(&ObjectAdsCf::adCfPlacementFull, "full_win,0,ca-app-pub-A;ca-app-pub-B");
  Admob().loadFull("full_win", Listener());
  // This callback must never run: the first request is still loading and keeps its own listener.
  Admob().loadFull("full_win", [](AD_State) { ADD_FAILURE() << "a request during a load is dropped"; });
  FailLoad(Type::Interstitial, "full_win");
  FailLoad(Type::Interstitial, "full_win");
  EXPECT_EQ(Calls(), (Lines{"loadFull full_win ca-app-pub-A", "loadFull full_win ca-app-pub-B"}));
  // The failure is held back for a second after the last floor: nothing at 0.9 s, reported by 1.2
  // s. The field heard is read directly here, which leaves the states in place.
  RunSeconds(0.9f);
  EXPECT_TRUE(heard.empty());
  RunSeconds(0.3f);
  EXPECT_EQ(Heard(), States{AD_LOAD_FAIL});
}

TEST_F(AdmobFullScreen, RefreshedFloorsRestartALoadAndOnlyALowFloorAdIsDiscarded) {
  Configure(&ObjectAdsCf::adCfPlacementFull, "full_win,0,ca-app-pub-A;ca-app-pub-B");
  Admob().loadFull("full_win", {});
  // The list changes while floor A is being asked. After A fails the load begins again with the
  // new list, so N comes next and not the old B.
  Configure(&ObjectAdsCf::adCfPlacementFull, "full_win,0,ca-app-pub-N");
  FailLoad(Type::Interstitial, "full_win");
  EXPECT_EQ(Calls().back(), "loadFull full_win ca-app-pub-N");
  Raise("onLoaded", Type::Interstitial, "full_win");
  // Clearing spares an ad from a configured high floor, which would be a loss to discard. The
  // default gift below comes from a low floor and does go.
  Admob().clearCurrFull("full_win");
  EXPECT_EQ(Admob().getFullLoaded("full_win"), AdsBase::kLoadedHigh);

  FillGift();
  Admob().clearCurrGift("gift_default");
  EXPECT_EQ(Calls().back(), "clearCurrGift gift_default");
  EXPECT_EQ(Admob().getGiftLoaded("gift_default"), 0);
}

TEST_F(AdmobFullScreen, ALoadWithNothingToAskFailsAtOnce) {
  Configure(&ObjectAdsCf::adCfPlacementFull, "full_foreign,-1,other-unit#full_bare,-1,a;b;c;d");
  Configure(&ObjectAdsCf::adCfPlacementBanner, "bn_bare,-1,a;b;c;d");
  Admob().loadFull("full_foreign", Listener());
  Admob().loadFull("full_bare", Listener());
  Admob().loadBanner("bn_bare", Listener());
  // All three failures arrive within the calls, as no time is run, and not one command reaches the
  // plugin.
  EXPECT_EQ(Heard(), States(3, AD_LOAD_FAIL));
  EXPECT_EQ(Calls(), Lines{});
}

TEST_F(AdmobFullScreen, TheRetryOfAFailedLoadLeavesANewerLoadAlone) {
  Admob().loadGift("gift_default", {});
  FailLoad(Type::Rewarded, "gift_default");
  // Starts a newer load while the failed one still has its delayed step pending. That step falls
  // due within the 1.5 s and must neither fail the new load nor take away its listener.
  Admob().loadGift("gift_default", Listener());
  RunSeconds(1.5f);
  Raise("onLoaded", Type::Rewarded, "gift_default");
  EXPECT_EQ(Heard(), States{AD_LOAD_OK});
}

TEST_F(AdmobFullScreen, OnlyARewardDuringTheShowPays) {
  const auto watch = [this](bool toTheEnd) {
    FillGift();
    Admob().showGift("gift_revive", 0, Listener());
    Raise("onShowed", Type::Rewarded, "gift_default");
    if (toTheEnd) Raise("onRewarded", Type::Rewarded, "gift_default");
    Raise("onDismissed", Type::Rewarded, "gift_default");
    return Heard();
  };
  EXPECT_EQ(watch(true), (States{AD_SHOW, AD_REWARD_OK, AD_CLOSE}));
  // This reward comes after the ad was closed. It must not be saved up, or the next viewing,
  // broken off early, would pay.
  Raise("onRewarded", Type::Rewarded, "gift_default");
  EXPECT_EQ(watch(false), (States{AD_SHOW, AD_REWARD_FAIL, AD_CLOSE}));
}

TEST_F(AdmobFullScreen, ARefusedShowEndsAndFreesItsPlacement) {
  // The plugin now turns down every show, so the calls below test the way out of a failure.
  spies[0]->acceptsShows = false;
  FillGift();
  EXPECT_FALSE(Admob().showGift("gift_default", 0, Listener()));
  EXPECT_EQ(Admob().getGiftLoaded("gift_default"), 0);

  FillGift();
  // With a delay the call has already returned true when the plugin refuses, so the refusal has to
  // reach the caller through states, the reward's failure first.
  EXPECT_TRUE(Admob().showGift("gift_default", 0.1f, Listener()));
  RunSeconds(0.2f);
  EXPECT_EQ(Heard(), (States{AD_REWARD_FAIL, AD_SHOW_FAIL}));

  Admob().loadOpenAd("full_win", {});
  Raise("onLoaded", Type::AppOpen, "openad_default");
  EXPECT_TRUE(Admob().showOpenAd("full_win", true, true, Listener()));
  // The cover goes up while the app-open ad is awaited and must come down on a refusal, or it
  // would block the game.
  EXPECT_TRUE(SDKManager::Instance()->PopupShowFirstAds->ActiveSelf());
  RunSeconds(0.2f);
  EXPECT_EQ(Heard(), States{AD_SHOW_FAIL});
  EXPECT_FALSE(SDKManager::Instance()->PopupShowFirstAds->ActiveSelf());
}

TEST_F(AdmobFullScreen, ASecondAdNeverTakesThePlacementOnScreen) {
  Admob().loadNativeFull("full_win", {});
  Raise("onLoaded", Type::NativeFull, "full_default");
  ASSERT_TRUE(Admob().showNativeFull("full_win", false, 5, 0, true, Listener()));
  // With the first ad on screen, the second finds nothing of its own to show. It must not borrow
  // full_default or set the second ad's flag, and the first listener still gets its close.
  EXPECT_FALSE(Admob().showNativeFull("full_2_win", true, 5, 0, true, {}));
  EXPECT_FALSE(Admob().isFullNt2);
  Raise("onDismissed", Type::NativeFull, "full_default");
  EXPECT_EQ(Heard(), States{AD_CLOSE});
}

TEST_F(AdmobFullScreen, ASecondAdReportsRevenueButNoImpression) {
  Admob().showNativeFull("full_2_win", true, 5, 0, true, {});
  Pay(Type::NativeFull, "full_2_default");
  Raise("onClick", Type::NativeFull, "full_2_default");
  // The payment of a second ad adds to the revenue but logs no impression; the click is the only
  // event. Payments for full_default below log the total and the full-screen impressions.
  EXPECT_EQ(Events(), Lines{"show_ads_full2_nt_click"});
  ASSERT_EQ(revenue.size(), 1u);
  EXPECT_EQ(revenue[0].value, 5'000'000'000);

  Pay(Type::MultiNativeFull, "full_default");
  EXPECT_EQ(Events(), (Lines{"show_ads_total_imp", "show_ads_full_imp", "show_ads_full_imp_0_nt"}));
  Pay(Type::Interstitial, "full_default", 1);
  EXPECT_EQ(Events(), (Lines{"show_ads_total_imp", "show_ads_full_imp", "show_ads_full_imp_10"}));
}

TEST_F(AdmobFullScreen, TheSecondAdsFloorsFollowTheFirstsUnlessConfigured) {
  const auto& placements = Ads().adsAdmobMyLower->dicPLFull;
  const std::string builtIn = FloorsOf(placements.Find("full_default")).at(0);
  RemoteSignals::OnLowerFloorIds->Emit("full_default,-1,unit-A#full_2_default,-1,unit-X");
  // The second ad's own unit-X comes first, followed by its built-in floor; unit-A of the first ad
  // is not mixed in.
  EXPECT_EQ(FloorsOf(placements.Find("full_2_default")), (Lines{"unit-X", builtIn}));
  RemoteSignals::OnLowerFloorIds->Emit("full_default,-1,unit-B");
  // Now the second ad is not configured, so it takes the first ad's list, where the new id
  // precedes the older ones: unit-B, unit-A, built-in. Its former unit-X is kept at the end.
  EXPECT_EQ(FloorsOf(placements.Find("full_2_default")), (Lines{"unit-B", "unit-A", builtIn, "unit-X"}));
}

TEST_F(AdmobFullScreen, TheDisabledAdapterBuildsPlacementsAndFailsEveryLoad) {
  auto& disabled = GameObject::Create("disabled").Add<AdsAdmob>();
  // Must be set before InitAds, which builds the placements from the helper's configuration. With
  // the banner text empty no banner placement arises, while gift_default exists without being
  // configured here.
  disabled.advhelper = Ads();
  Ads().currConfig.adCfPlacementBanner = "";
  disabled.InitAds();
  EXPECT_TRUE(disabled.dicPLBanner.IsEmpty());
  EXPECT_TRUE(disabled.dicPLGift.Find("gift_default"));
  disabled.loadFull("full_default", Listener());
  disabled.loadRectBanner("rect_default", Listener());
  EXPECT_FALSE(disabled.showGift("gift_default", 0, Listener()));
  // Two states for three calls: each load reports its failure, and the refused show answers
  // through its return value alone.
  EXPECT_EQ(Heard(), States(2, AD_LOAD_FAIL));
}

}  // namespace
}  // namespace plumfall
