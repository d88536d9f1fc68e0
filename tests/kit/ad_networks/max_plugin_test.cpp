/*
 * Drives the MAX adapter through a spy in place of its Java plug-in. The fixture registers the spy
 * before the kit starts and lets the startup pass, then clears the recorded calls. Tests request
 * ads through the adapter, answer through the spy's captured listener and compare the listener's
 * states.
 */
#include <gtest/gtest.h>

#include "kit/ad_networks/max/ads_max_my_android.h"
#include "kit/ad_networks/network_test.h"
#include "kit/ads/rules/ad_units.h"
#include "kit/startup/sdk_manager.h"

namespace plumfall {
namespace {

using enum AD_State;
using Type = PluginAdType;

class MaxPlugIn : public NetworkTest {
 protected:
  void SetUp() override {
    installServices = [this] {
      JavaClasses().Define(AdsMaxMyAndroid::AdsMaxMyName).Constructor([this](JavaRef, JavaRef listener) {
        // The adapter's listener arrives with construction, and RaiseMax needs it to answer.
        max->listener = std::move(listener);
        return max;
      });
    };
    Launch();
    RunSeconds(2.5f);
    max->calls.clear();
  }

  static AdsBase& Max() { return *Ads().adsApplovinMaxMy; }
  // This spy is not in the fixture's spies list, so Raise cannot reach it; here the caller
  // supplies the whole argument list.
  void RaiseMax(const char* callback, const JavaArguments& arguments) {
    max->listener->Invoke(callback, arguments);
    RunFrame();
  }

  std::shared_ptr<SpyPlugIn> max = std::make_shared<SpyPlugIn>();
};

TEST_F(MaxPlugIn, ALoadWithoutAUsableIdFailsAtOnceAndAsksNothing) {
  for (AdPlacementFull* placement :
       {Max().dicPLOpenAd.Find(AdsBase::PLOpenDefault), Max().dicPLNtFull.Find(AdsBase::PLFullDefault)}) {
    ASSERT_NE(placement, nullptr);
    placement->adECPM.list = {{.adsId = "ab"}};
  }
  Max().loadOpenAd(AdsBase::PLOpenDefault, Listener());
  Max().loadNativeFull(AdsBase::PLFullDefault, Listener());
  // No frame is run, so both failures must be reported within the load calls themselves.
  EXPECT_EQ(Heard(), (States{AD_LOAD_FAIL, AD_LOAD_FAIL}));
  EXPECT_EQ(max->calls, Lines{});
}

TEST_F(MaxPlugIn, ARefusedStackedAppOpenAdEndsAsAFailedShow) {
  Max().loadOpenAd(AdsBase::PLOpenDefault, {});
  EXPECT_EQ(max->calls, (Lines{"loadOpenAd openad_default " + AdUnitSetting("max.appOpen")}));
  RaiseMax("onLoaded", {static_cast<int>(Type::AppOpen), AdsBase::PLOpenDefault, "unit", "net"});
  // From here the spy answers false to every call, including the show.
  max->acceptsShows = false;

  // The adapter still returns true and puts up the popup; the refusal arrives later as a failed
  // show, which also takes the popup down and leaves no loaded ad.
  EXPECT_TRUE(Max().showOpenAd(AdsBase::PLOpenDefault, true, true, Listener()));
  EXPECT_TRUE(SDKManager::Instance()->PopupShowFirstAds->ActiveSelf());
  RunSeconds(0.2f);
  EXPECT_EQ(Heard(), States{AD_SHOW_FAIL});
  EXPECT_FALSE(SDKManager::Instance()->PopupShowFirstAds->ActiveSelf());
  EXPECT_EQ(Max().getOpenAdLoaded(AdsBase::PLOpenDefault), 0);
}

}  // namespace
}  // namespace plumfall
