#include "engine/ui/button.h"
#include "kit/ad_networks/admob/ads_admob_my.h"
#include "kit/ad_networks/network_test.h"
#include "kit/ads/native/native_slot_template.h"
#include "kit/remote_config/remote_signals.h"

namespace plumfall {
namespace {

using enum AD_State;
using Type = PluginAdType;
using AdmobWire = NetworkTest;

TEST_F(AdmobWire, CommandsCarryTheArgumentsThatJavaExpects) {
  Launch();
  // These lines were gathered during Launch, before the test made a call of its own.
  EXPECT_EQ(startCalls, (Lines{"setLog false", "setCfAreaExcluseFlicAscl 6 5 0", "setCfNtFull 30 105 70 2 10 true",
                               "setCfAreaExcluseFlicAsFull 4 5 0,4,19"}));
  AdsAdmobMyBridge& bridge = AdsAdmobMyBridge::Require();
  bridge.showOpenAd("p");
  bridge.showFull("p");
  bridge.loadNativeFull("p", "id", 1);
  bridge.showNativeFull("p", 5, 7, true);
  bridge.showMultiNtFull("p", 5, true);
  bridge.showBnNt("p", 1, -2, 0, 0, 0.5f, 15);
  // The bridge adapts the arguments: showFull gains a 0, showBnNt gains false before 0.5 and 0
  // after it, and the last argument of loadNativeFull, showNativeFull and showMultiNtFull is not
  // passed on.
  EXPECT_EQ(Calls(), (Lines{"showOpenAd p", "showFull p 0", "loadNativeFull p id", "showNativeFull p 5 7",
                            "showMultiNtFull p 5", "showBnNt p 1 -2 0 0 false 0.5 0 15"}));

  AdsAdmobMyLowBridge& lower = AdsAdmobMyLowBridge::Require();
  lower.loadMultiNtFull("p", "id", 0);
  EXPECT_FALSE(lower.showMultiNtFull("p", 5, true));
  lower.showNativeFull("p", 5);
  // Plug-in instance 1 belongs to the lower bridge. Neither of its multi calls got as far as the
  // plug-in, so one line is left.
  EXPECT_EQ(Calls(1), Lines{"showNativeFull p 5 0"});
}

TEST_F(AdmobWire, RemoteTextsFallBackFieldByField) {
  Launch();
  // The empty text and the one with three fields send nothing. In "x,1,2,3,4" the unreadable first
  // field becomes 30 and the absent sixth becomes true; "1,2,3,4,5,0" is taken whole, its 0 read
  // as false.
  for (const char* text : {"", "1,2,3", "x,1,2,3,4", "1,2,3,4,5,0"}) RemoteSignals::OnNativeFullClick->Emit(text);
  // Two parts are too few and send nothing; in "7;x;1,2" just the middle part falls back, to 5.
  for (const char* text : {"7;8", "7;x;1,2"}) RemoteSignals::OnNativeCollapsibleExclusion->Emit(text);
  EXPECT_EQ(Calls(),
            (Lines{"setCfNtFull 30 1 2 3 4 true", "setCfNtFull 1 2 3 4 5 false", "setCfAreaExcluseFlicAscl 7 5 1,2"}));
}

TEST_F(AdmobWire, OnlyRoutedCallbacksReachTheirOwnBridge) {
  Launch();
  const Tracked owner;
  int main = 0;
  int lower = 0;
  for (const Type type : {Type::Banner, Type::Interstitial, Type::AppOpen, Type::None}) {
    for (const AdStage stage : {AdStage::Click, AdStage::FailedToShow, AdStage::Reward}) {
      AdsAdmobMyBridge::Events().Subscribe(&owner, type, stage, [&](const PluginAdEvent&) { ++main; });
      AdsAdmobMyLowBridge::Events().Subscribe(&owner, type, stage, [&](const PluginAdEvent&) { ++lower; });
    }
  }
  // Codes with no subscriber behind them must be dropped without disturbing the bridge.
  for (const int code : {-1, 8, 11}) Raise("onClick", static_cast<Type>(code), "p");
  Raise("onShowFail", Type::Banner, "p", {"err"});
  Raise("onRewarded", Type::Interstitial, "p");
  Raise("onDesTroyAd", Type::Interstitial, "p");
  Raise("onClick", Type::AppOpen, "p", {}, 1);
  EXPECT_EQ(main + lower, 0);

  Raise("onClick", Type::Interstitial, "p", {}, 1);
  EXPECT_EQ(std::pair(main, lower), std::pair(0, 1));

  AdsAdmobMyLowBridge::Require().Object().Destroy();
  RunFrame();
  // The spy still holds its listener, so the callback can be played after the bridge is gone; the
  // count must stay at 1.
  Raise("onClick", Type::Interstitial, "p", {}, 1);
  EXPECT_EQ(lower, 1);
}

TEST_F(AdmobWire, AnEventThatNobodyAwaitedIsNotKeptAndASecondBridgeStaysInert) {
  Launch();
  const Tracked owner;
  int openings = 0;
  // Raise would run a frame straight away. Calling the listener directly leaves room to subscribe
  // between the callback and the frame that would deliver it.
  spies[0]->listener->Call("onShowed", 0, "p", "unit");
  AdsAdmobMyBridge::Events().Subscribe(&owner, Type::Banner, AdStage::Showed,
                                       [&](const PluginAdEvent&) { ++openings; });
  RunFrame();
  EXPECT_EQ(openings, 0);

  EXPECT_EQ(GameObject::Create("spare").Add<AdsAdmobMyBridge>().Object().name, "spare");
  // Two plug-ins were built at launch, and the spare bridge adds no third.
  EXPECT_EQ(spies.size(), 2u);
}

TEST_F(AdmobWire, CallbacksFromASecondThreadArriveInOrder) {
  Launch(PlugIn::StandIn);
  TestAds::Get().SetCallbackThread(CallbackThread::Worker);
  // Each poll runs a frame, because callbacks made on the worker thread are delivered by the
  // frames of the test's thread.
  const auto runUntil = [this](const std::function<bool()>& condition) {
    return platform.PollUntil([&] {
      RunFrame();
      return condition();
    });
  };
  Instantiate([](GameObject& screen) { AddNativeAdSlot(screen, E_PlacementNative::nt_shop); }, nullptr);
  Admob().showBnNt("bn_default", AD_BANNER_POS::BOTTOM, 0, 0, {}, 0);
  Admob().loadGift("gift_default", Listener());
  ASSERT_TRUE(runUntil([&] { return !heard.empty(); }));
  ASSERT_TRUE(Admob().showGift("gift_default", 0, Listener()));
  RunSeconds(TestAds::kRewardSeconds + 0.1f);
  FindObject("TestAd")->Find("closeAdButton")->Require<Button>().onClick.Emit();
  // The slot and the banner were given no listener, so the states heard are the gift's alone; the
  // other ads show up in the revenue count.
  ASSERT_TRUE(runUntil([&] { return heard.back() == AD_CLOSE && revenue.size() >= 3; }));
  EXPECT_EQ(heard, (States{AD_LOAD_OK, AD_SHOW, AD_REWARD_OK, AD_CLOSE}));
}

}  // namespace
}  // namespace plumfall
