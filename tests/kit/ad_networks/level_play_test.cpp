/*
 * Tests the LevelPlay adapter against a mediation service whose events the test fires by hand,
 * which allows awkward orders such as a reward after the close. The fixture puts the scripted
 * service in place while Launch builds the kit, so each test must launch before it touches the
 * service. Actions go in through the adapter or the service's events; results come back as
 * recorded calls, listener states and reported event names. Settle gives the adapter time to act
 * on an event.
 */
#include <gtest/gtest.h>

#include "kit/ad_networks/network_test.h"
#include "kit/ads/game_ads_helper_bridge.h"
#include "platform/mediation_service.h"

namespace plumfall {
namespace {

// Notes every call; the test raises the service's events itself.
class ScriptedMediation final : public MediationService {
 public:
  // Calls that do nothing but return are left out of this list, so exact comparisons cover
  // initialisation, banner loading and destruction, and rewarded shows.
  std::vector<std::string> calls;
  bool hasRewarded = false;

  void SetMetaData(const std::string&, const std::string&) override {}
  void SetConsent(bool) override {}
  void TrackNetworkState(bool) override {}
  void Init(const std::string&) override { calls.emplace_back("init"); }
  void SetApplicationPaused(bool) override {}
  int DeviceScreenWidth() const override { return 360; }
  void LoadBanner(const MediatedBannerSize&, MediatedBannerPosition) override { calls.emplace_back("load banner"); }
  void DisplayBanner() override {}
  void HideBanner() override {}
  void DestroyBanner() override { calls.emplace_back("destroy banner"); }
  void LoadInterstitial() override {}
  void ShowInterstitial() override {}
  bool IsRewardedAvailable() const override { return hasRewarded; }
  void ShowRewarded() override { calls.emplace_back("show rewarded"); }
};

class LevelPlay : public NetworkTest {
 protected:
  void SetUp() override {
    installServices = [this] {
      auto service = std::make_unique<ScriptedMediation>();
      // The service takes ownership below; this plain pointer is kept for raising events and
      // reading calls.
      mediation = service.get();
      MediationService::Install(std::move(service));
    };
  }

  static AdsBase& Iron() { return *Ads().adsIron; }
  std::vector<std::string> Calls() { return std::exchange(mediation->calls, {}); }
  void MakeRewardedReady() {
    // The flag is set before the event, so a handler that asks for availability at once gets a
    // matching answer.
    mediation->hasRewarded = true;
    mediation->rewardedAd.ready.Emit(MediatedAdInfo{"test"});
  }
  void Settle() { RunSeconds(0.2f); }

  ScriptedMediation* mediation = nullptr;
};

TEST_F(LevelPlay, AServiceStartedByAnEarlyConsentStartsOnceAndCountsEachImpressionOnce) {
  Launch();
  GameAdsHelperBridge::CBRequestGDPR->Emit(GameAdsHelperBridge::kConsentGiven, "CPXXXXXX");
  RunSeconds(1);
  mediation->initialized.Emit();
  Settle();
  // The manager may start its adapters again; the service has started already.
  Iron().InitAds();
  RunSeconds(1);
  // Calls has not been read since launch, so this one "init" covers the launch, the consent and
  // the second InitAds.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"init"}));

  // Drops the names reported so far, leaving only what the impression causes.
  Events();
  const MediatedImpression paid{.adUnit = "rewarded_video", .adNetwork = "test", .revenue = 0.01};
  mediation->impression.Emit(&paid);
  const Lines events = Events();
  EXPECT_EQ(std::ranges::count(events, "show_ads_reward_imp_3"), 1);
}

TEST_F(LevelPlay, ARewardThatCameAfterTheCloseDoesNotPayForTheNextAd) {
  Launch();
  mediation->initialized.Emit();
  Settle();
  MakeRewardedReady();
  ASSERT_TRUE(Iron().showGift(AdsBase::PLGiftDefault, 0, Listener()));
  mediation->rewardedAd.opened.Emit();
  mediation->rewardedAd.closed.Emit();
  Settle();
  // The close came without a reward before it, so the listener hears a failed reward and then the
  // close.
  EXPECT_EQ(Heard(), (States{AD_State::AD_SHOW, AD_State::AD_REWARD_FAIL, AD_State::AD_CLOSE}));

  // The late reward of the first ad, then a second ad closed early.
  mediation->rewardedAd.rewarded.Emit();
  MakeRewardedReady();
  ASSERT_TRUE(Iron().showGift(AdsBase::PLGiftDefault, 0, Listener()));
  mediation->rewardedAd.closed.Emit();
  Settle();
  // The stray reward must not carry over to this show. AD_SHOW is absent because the test did not
  // raise the opened event this time.
  EXPECT_EQ(Heard(), (States{AD_State::AD_REWARD_FAIL, AD_State::AD_CLOSE}));

  // A reward during the show pays.
  MakeRewardedReady();
  ASSERT_TRUE(Iron().showGift(AdsBase::PLGiftDefault, 0, Listener()));
  mediation->rewardedAd.rewarded.Emit();
  mediation->rewardedAd.closed.Emit();
  Settle();
  // The same close now follows a reward raised after the show began, which turns the result into
  // AD_REWARD_OK.
  EXPECT_EQ(Heard(), (States{AD_State::AD_REWARD_OK, AD_State::AD_CLOSE}));
}

TEST_F(LevelPlay, ABannerMovedBeforeTheServiceStartedStillLoadsOnceItHas) {
  Launch();
  Calls();
  Iron().showBanner(AdsBase::PLBnDefault, AD_BANNER_POS::BOTTOM, 0, 0, Listener(), 0, false);
  Iron().showBanner(AdsBase::PLBnDefault, AD_BANNER_POS::TOP, 0, 0, Listener(), 0, false);
  RunSeconds(0.5f);
  EXPECT_EQ(Heard(), (States{AD_State::AD_LOAD_FAIL, AD_State::AD_LOAD_FAIL}));
  // Both requests failed without asking the service for a banner; moving from bottom to top only
  // destroyed one.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"destroy banner"}));

  mediation->initialized.Emit();
  Settle();
  Iron().loadBanner(AdsBase::PLBnDefault, Listener());
  // One load in all is expected from the initialized event and the explicit request together: the
  // earlier failures must not block it or leave a second one queued.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"load banner"}));
  mediation->banner.loaded.Emit(MediatedAdInfo{"test"});
  EXPECT_EQ(Heard(), (States{AD_State::AD_LOAD_OK}));
}

}  // namespace
}  // namespace plumfall
