/*
 * Shows native ads in views through the kit's Admob adapter and checks what is loaded, reported,
 * paid for and destroyed. A launched kit comes first; each test then places views and requests ads
 * directly or through Refresh, which also runs the frames that a load needs. The fixture collects
 * the load states and the revenue that the checks read.
 */
#include "desktop/ads/native_ad_stand_in.h"
#include "kit/ad_networks/network_test.h"
#include "kit/ads/native/ads_native_object.h"
#include "platform/native_ad_service.h"

namespace plumfall {
namespace {

using enum AD_State;

class AdmobNative : public NetworkTest {
 protected:
  void SetUp() override { Launch(); }

  static AdsNativeObject& NewView() { return GameObject::Create("view").Add<AdsNativeObject>(); }
  // The stand-in refuses a view for an ad that was destroyed.
  static bool IsAlive(const std::shared_ptr<NativeAd>& ad) { return ad->RegisterView(); }

  // The returned pointer keeps the ad object itself in memory after the view has moved on to
  // another, so a test can still ask whether it was destroyed.
  std::shared_ptr<NativeAd> Refresh(AdsNativeObject& view) {
    Admob().showNative("nt_shop", &view, true, Listener());
    RunFrames(4);
    return view.ShownAd();
  }
};

TEST_F(AdmobNative, AWaitingViewIsLoadedForOnceAndRevenueIsInBillionths) {
  AdsNativeObject& view = NewView();
  Admob().showNative("nt_shop", &view, false, Listener());
  EXPECT_FALSE(view.Object().ActiveSelf());
  // Both requests pass a listener, yet a single load state is expected: the second joins the load
  // that the first began.
  Refresh(view);
  EXPECT_EQ(Heard(), States{AD_LOAD_OK});
  ASSERT_EQ(revenue.size(), 1u);
  EXPECT_EQ(revenue[0].value, PaidMicros(AdFormat::Native) * 1000);
}

TEST_F(AdmobNative, AnAdLoadedAheadServesAnySlotAtOnce) {
  Admob().loadNative("nt_default_more", nullptr, {});
  RunFrames(3);
  AdsNativeObject& view = NewView();
  Admob().showNative("nt_win", &view, false, Listener());
  // No frame has run since the request, so the ad can only come from the one loaded ahead,
  // although that was asked for under another placement.
  EXPECT_TRUE(view.ShownAd());
  EXPECT_EQ(Heard(), States(2, AD_LOAD_OK));
}

TEST_F(AdmobNative, FloorsAreTriedInTurnAndTheLastFailureIsReportedOnce) {
  Configure(&ObjectAdsCf::adCfPlacementNative, "nt_shop,-1,unit-A;unit-B");
  AdsNativeObject& view = NewView();
  TestAds::Get().Script(kNativeAdLoader).emptyUnits = {"unit-A"};
  // The empty answer of unit-A goes unreported, since unit-B still delivers.
  Refresh(view);
  EXPECT_EQ(view.adNative->adUnitId, "unit-B");
  TestAds::Get().Script(kNativeAdLoader).load = LoadOutcome::Fail;
  Refresh(view);
  EXPECT_EQ(Heard(), (States{AD_LOAD_OK, AD_LOAD_FAIL}));
}

TEST_F(AdmobNative, ThreeReplacedAdsAreKeptAndNoneOnViewIsDestroyed) {
  AdsNativeObject& idle = NewView();
  const auto onView = Refresh(idle);
  Admob().freeNative(&idle);
  // Freeing the same view twice must do no more than freeing it once.
  Admob().freeNative(&idle);

  AdsNativeObject& busy = NewView();
  std::vector<std::shared_ptr<NativeAd>> ads;
  for (int i = 0; i < 5; ++i) ads.push_back(Refresh(busy));
  EXPECT_TRUE(IsAlive(onView));
  // Ads 0 and 1 have been destroyed; 2, 3 and 4 are alive, 4 being the one still on view.
  for (size_t i = 0; i < ads.size(); ++i) EXPECT_EQ(IsAlive(ads[i]), i >= 2) << i;
}

}  // namespace
}  // namespace plumfall
