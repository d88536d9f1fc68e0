/*
 * Builds the real ad manager over four fake networks and records the traffic between them. A test
 * sets what a network has ready and how it answers, calls the manager, and then compares the
 * journal of requests, the states its listener heard and the reported events. Answers come either
 * inside the call, from the scripted fields, or later, when Answer plays states into the callback
 * of the last accepted show. Launch has to run before Ads or Net, since both reach through the
 * manager's instance.
 */
#pragma once
// The ad manager on a bare stage, with scripted networks.

#include <map>
#include <optional>
#include <set>

#include "base/format.h"
#include "core/core_objects.h"
#include "desktop/device/device_stand_in.h"
#include "engine/scene/templates.h"
#include "kit/ads/ad_objects.h"
#include "kit/ads/ad_reports.h"
#include "kit/ads/ads_base.h"
#include "kit/ads/ads_helper.h"
#include "kit/startup/kit_reports.h"
#include "kit/startup/sdk_manager.h"
#include "kit/startup/startup_objects.h"
#include "support/stage_test.h"
#include "support/test_platform.h"

namespace plumfall {

using Lines = std::vector<std::string>;
using States = std::vector<AD_State>;
using enum AD_State;

// Writes each request into the shared journal as "<code> <load or show> <format>", and answers only as scripted.
class FakeNetwork : public AdsBase {
 public:
  // The code starts the journal lines of this network and is also the number by which Net finds
  // it.
  FakeNetwork(int code, Lines& journal) : journal_(journal) { adsType = code; }

  // The formats that have an ad: "full", "gift", "native", "multi", "open", "cl", "ntcl".
  std::set<std::string> ready;
  // Raises the gift answer from 1 to kLoadedHigh; it has no effect while "gift" is not ready.
  bool isHighFloor = false;
  bool acceptsShows = true;
  // Answers given inside the call.
  std::optional<AD_State> loadAnswer;
  // Reported before acceptsShows is looked at, so a show can send states and still be refused.
  States showAnswers;

  std::string lastPlacement;
  float lastDelay = 0;
  // Set by loads, banner requests and slot requests. Callbacks of accepted shows go into the list
  // below instead.
  AdCallBack lastCallback;
  // The callbacks of the shows that it accepted.
  std::vector<AdCallBack> shows;
  bool isBannerUp = false;

  using Name = const std::string&;
  std::string getname() const override { return "fake"; }
  void AdsAwake() override { isEnable = true; }
  void InitAds() override {}
  void tryLoadBanner(AdPlacementBanner&) override {}
  void tryLoadFull(AdPlacementFull&) override {}
  void tryloadGift(AdPlacementFull&) override {}
  void clearCurrFull(Name) override {}
  void clearCurrGift(Name) override {}

  void loadFull(Name name, AdCallBack cb) override { Load("load full", name, cb); }
  void loadGift(Name name, AdCallBack cb) override { Load("load gift", name, cb); }
  void loadNativeFull(Name name, AdCallBack cb) override { Load("load native", name, cb); }
  void loadMultiNtFull(Name name, AdCallBack cb) override { Load("load multi", name, cb); }
  void loadOpenAd(Name name, AdCallBack cb) override { Load("load open", name, cb); }

  // The placement name plays no part: a ready format is ready for any name, and the bool becomes 1
  // or 0.
  int getFullLoaded(Name) override { return ready.contains("full"); }
  int getGiftLoaded(Name) override { return ready.contains("gift") ? (isHighFloor ? kLoadedHigh : 1) : 0; }
  int getNativeFullLoaded(Name) override { return ready.contains("native"); }
  int getMultiNtFullLoaded(Name) override { return ready.contains("multi"); }
  int getOpenAdLoaded(Name) override { return ready.contains("open"); }

  bool showFull(Name name, bool, float delay, AdCallBack cb) override { return Show("full", name, delay, cb); }
  bool showGift(Name name, float delay, AdCallBack cb) override { return Show("gift", name, delay, cb); }
  bool showOpenAd(Name name, bool, bool, AdCallBack cb) override { return Show("open", name, 0, cb); }
  bool showMultiNtFull(Name name, int, bool, AdCallBack cb) override { return Show("multi", name, 0, cb); }
  bool showNativeFull(Name name, bool, int, int delayMs, bool, AdCallBack cb) override {
    // Native shows give their delay in milliseconds; dividing keeps lastDelay in seconds for all
    // formats, so 1500 becomes 1.5.
    return Show("native", name, static_cast<float>(delayMs) / 1000, cb);
  }

  void loadBanner(Name name, AdCallBack cb) override { Load("load banner", name, cb); }
  void loadBnNt(Name name, AdCallBack cb) override { Load("load bnnt", name, cb); }
  // Goes through Load, so it succeeds whatever ready and acceptsShows say, and is answered by
  // loadAnswer.
  bool showBanner(Name name, AD_BANNER_POS, int, int, AdCallBack cb, float, bool) override {
    Load("show banner", name, cb);
    return isBannerUp = true;
  }
  bool showBnNt(Name name, AD_BANNER_POS, int, int, AdCallBack cb, float) override {
    Load("show bnnt", name, cb);
    return isBannerUp = true;
  }
  bool showCollapseBanner(Name name, AD_BANNER_POS, int, int, float, AdCallBack cb) override {
    // Kept before the show is decided, so it is there even when the collapsible banner is refused.
    collapsibleCallback = cb;
    return Show("cl", name, 0, cb);
  }
  bool showNtCl(Name name, AD_BANNER_POS, int, float, bool, AdCallBack cb) override {
    return Show("ntcl", name, 0, cb);
  }
  void hideBanner() override { isBannerUp = false; }
  void destroyBanner() override {}
  AdCallBack collapsibleCallback;

  bool showNative(Name name, AdsNativeObject*, bool isRefresh, AdCallBack cb) override {
    Load(isRefresh ? "refresh slot" : "fill slot", name, cb);
    // Says that no ad is at hand. The slot stays empty until a test uses the callback stored by
    // Load.
    return false;
  }

 private:
  void Load(std::string_view request, Name name, const AdCallBack& cb) {
    journal_.push_back(Format("{} {}", adsType, request));
    lastPlacement = name;
    lastCallback = cb;
    // Answers last, after the entry is written and the callback stored, so requests that the
    // answer sets off come later in the journal.
    if (loadAnswer) Report(cb, *loadAnswer);
  }

  bool Show(Name format, Name name, float delay, const AdCallBack& cb) {
    // A format that is not ready ends here without a trace: no states, no journal entry, no
    // callback.
    if (!ready.contains(format)) return false;
    for (const AD_State state : showAnswers) Report(cb, state);
    if (!acceptsShows) return false;
    journal_.push_back(Format("{} show {}", adsType, format));
    lastPlacement = name;
    lastDelay = delay;
    shows.push_back(cb);
    return true;
  }

  Lines& journal_;
};

class AdsTest : public StageTest {
 protected:
  // Networks 0, 10, 3 and 60, with nothing loaded and no preloads of the manager's own.
  void Launch() {
    DeviceStandIn::Install("en");
    KitReports::OnEvent->Connect(nullptr, [this](const std::string& name) { events.insert(name); });
    Instantiate([this](GameObject& scene) { BuildScene(scene); }, nullptr);
    // Lets the start-up steps run, after which Clear drops their entries so that a test begins
    // with empty records.
    RunSeconds(1);
    Clear();
  }

  // Quits, and leaves empty preferences for the next launch.
  void Reset() {
    Quit();
    // Comes after the shutdown, so that values stored while the stage goes down are removed as
    // well.
    Prefs().DeleteAll();
  }

  // Leaves the preferences alone, which lets a test launch again and see what was remembered.
  void Quit() {
    Stage::Get().Shutdown();
    platform.Restart();
  }

  void RunFrame() override {
    // The clock moves one fixed step before the frame runs, so time depends on the number of
    // frames and not on the speed of the machine.
    platform.Time().Advance(Time::kFixedStep);
    StageTest::RunFrame();
  }

  void Clear() {
    journal.clear();
    events.clear();
    heard.clear();
  }

  // Moves the wall clock without running frames.
  void Pass(double seconds) { platform.Time().Advance(seconds); }
  static AdsHelper& Ads() { return *AdsHelper::Instance(); }
  static ObjectAdsCf& Rules() { return Ads().currConfig; }
  // The cast holds because BuildScene adds no other kind of network. The code must be 0, 10, 3 or
  // 60, as the result is used without a null check.
  static FakeNetwork& Net(int code) { return static_cast<FakeNetwork&>(*Ads().RegisteredAdapter(code)); }

  AdCallBack Listener() {
    return [this](AD_State state) { heard.push_back(state); };
  }
  bool ShowFull(int level = 5, const std::string& placement = "win") {
    return Ads().showFull(placement, level, 0, 0, false, true, Listener(), true, true);
  }
  int ShowGift() { return Ads().showGift("revive", 5, Listener(), true, true); }
  static void Answer(int code, const States& states) {
    // Takes a copy, because a state may make the manager show another ad; that would grow the list
    // and leave a reference into it dangling. There must have been an accepted show, as the list
    // may not be empty here.
    const AdCallBack callback = Net(code).shows.back();
    for (const AD_State state : states) callback(state);
  }
  Lines TakeJournal() { return std::exchange(journal, {}); }

  TestPlatform platform;
  Lines journal;
  // A multiset, so that an event reported twice can be counted.
  std::multiset<std::string> events;
  States heard;

 private:
  void BuildScene(GameObject& scene) {
    AddAdCallbackObjects(scene);
    AddCoreObjects(scene);
    AddDeviceObjects(scene);
    AdsHelper& helper = AddAdsHelper(scene);
    // Turns off the manager's own loads at the start, which would otherwise mix with the requests
    // a test makes.
    helper.isFullLoadStart = helper.isGiftLoadStart = false;
    const auto addNetwork = [&](int code) -> AdsBase& {
      // The networks live on the manager's own object and write to the one journal, so entries of
      // different networks keep their order.
      auto& network = helper.Object().Add<FakeNetwork>(code, journal);
      network.advhelper = helper;
      return network;
    };
    helper.adsAdmobMy = addNetwork(0);
    helper.adsAdmobMyLower = addNetwork(10);
    helper.adsIron = addNetwork(3);
    helper.adsApplovinMaxMy = addNetwork(60);
    AddSdkManager(scene).flagShowSplashLoading = SplashMode::External;
  }
};

}  // namespace plumfall
