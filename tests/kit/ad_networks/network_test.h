#pragma once
// The kit with its real ad manager, adapters and bridges, and no game. The plug-in is a spy that the test answers for.

#include "base/text.h"
#include "core/core_objects.h"
#include "desktop/ads/ad_stand_ins.h"
#include "desktop/device/device_stand_in.h"
#include "engine/scene/templates.h"
#include "kit/ad_networks/ad_network_objects.h"
#include "kit/ad_networks/admob/admob_bridges.h"
#include "kit/ads/ad_objects.h"
#include "kit/ads/ad_reports.h"
#include "kit/ads/ads_base.h"
#include "kit/ads/ads_helper.h"
#include "kit/startup/kit_reports.h"
#include "kit/startup/sdk_manager.h"
#include "kit/startup/startup_objects.h"
#include "platform/java_registry.h"
#include "support/stage_test.h"
#include "support/test_platform.h"

namespace plumfall {

class NetworkTest : public StageTest {
 protected:
  using Lines = std::vector<std::string>;
  using States = std::vector<AD_State>;

  struct SpyPlugIn : JavaObject {
    [[nodiscard]] const std::string& ClassName() const override { return name; }
    // Stores a call as the method name followed by its arguments, each after a space, such as
    // "showFull p 0". The answer is acceptsShows whatever the method, so setting it to false
    // refuses more than shows.
    JavaValue Invoke(std::string_view method, const JavaArguments& arguments) override {
      std::string& line = calls.emplace_back(method);
      for (const JavaValue& argument : arguments) line += " " + argument.ToText();
      return acceptsShows;
    }

    std::string name = "spy";
    JavaRef listener;
    Lines calls;
    bool acceptsShows = true;
  };

  enum class PlugIn { Spy, StandIn };

  void Launch(PlugIn plugIn = PlugIn::Spy) {
    DeviceStandIn::Install("en");
    InstallAdStandIns(CallbackThread::Main);
    if (plugIn == PlugIn::Spy) InstallSpy();
    // Runs after the defaults, so its definitions replace theirs, and before the kit can create
    // any of them.
    if (installServices) installServices();
    RegisterStartupTemplates();
    // Both recorders are connected before the kit exists, so reports made while it is built are
    // caught too.
    KitReports::OnEvent->Connect(nullptr, [this](const std::string& name) { events.push_back(name); });
    AdReports::OnRevenue->Connect(nullptr, [this](const AdRevenue& paid) { revenue.push_back(paid); });
    Instantiate(BuildKit, nullptr);
    RunFrames(2);
    // Reports the ads as initialised directly instead of waiting for that to happen.
    Ads().onAdsInitSuc();
    events.clear();
    // Without spies there is no instance 0 to ask, and Calls would throw.
    if (plugIn == PlugIn::Spy) startCalls = Calls();
  }

  void RunFrame() override {
    // Time moves first, so the frame already sees the new time.
    platform.Time().Advance(Time::kFixedStep);
    StageTest::RunFrame();
  }

  static AdsHelper& Ads() { return *AdsHelper::Instance(); }
  static AdsBase& Admob() { return *Ads().adsAdmobMy; }
  // As remote configuration does.
  static void Configure(std::string ObjectAdsCf::*format, std::string list) {
    // The caller names the configuration field by a member pointer, so one helper serves any text
    // field of ObjectAdsCf; the check after it makes the adapter read the new value.
    Ads().currConfig.*format = std::move(list);
    Admob().checkFloorInitRemote();
  }

  // Plays a callback of a plug-in instance, and runs the frame that delivers it.
  void Raise(const char* callback, PluginAdType type, const char* placement, const JavaArguments& more = {},
             int instance = 0) {
    // A callback starts with type, placement and ad unit; extra arguments follow in the order
    // given.
    JavaArguments arguments{static_cast<int>(type), placement, "unit"};
    arguments.insert(arguments.end(), more.begin(), more.end());
    spies.at(instance)->listener->Invoke(callback, arguments);
    RunFrame();
  }
  void FailLoad(PluginAdType type, const char* placement) { Raise("onLoadFail", type, placement, {"no fill"}); }
  void Pay(PluginAdType type, const char* placement, int instance = 0) {
    // The amount exceeds the 32-bit range, hence the explicit int64_t.
    Raise("onPaidEvent", type, placement, {1, "USD", int64_t{5'000'000'000}}, instance);
  }

  AdCallBack Listener() {
    return [this](AD_State state) { heard.push_back(state); };
  }
  // These three give what has come since they were last asked.
  Lines Calls(int instance = 0) { return std::exchange(spies.at(instance)->calls, {}); }
  States Heard() { return std::exchange(heard, {}); }
  Lines Events() { return std::exchange(events, {}); }

  TestPlatform platform;
  // Replaces stand-ins before the kit is built.
  std::function<void()> installServices;
  // In order of construction: 0 serves the main Admob bridge, 1 the lower one. The shared pointers
  // keep a spy usable after its bridge is destroyed.
  std::vector<std::shared_ptr<SpyPlugIn>> spies;
  Lines startCalls;
  Lines events;
  States heard;
  std::vector<AdRevenue> revenue;

 private:
  void InstallSpy() {
    JavaClasses().Define(AdsAdmobMyIF::AdsAdmobMyName).Constructor([this](JavaRef, JavaRef listener) {
      // Each construction gets its own spy, which keeps the calls and listeners of the bridges
      // apart.
      spies.push_back(std::make_shared<SpyPlugIn>());
      spies.back()->listener = std::move(listener);
      return spies.back();
    });
  }

  static void BuildKit(GameObject& scene) {
    AddAdCallbackObjects(scene);
    AddCoreObjects(scene);
    AddDeviceObjects(scene);
    AdsHelper& helper = AddAdsHelper(scene);
    // With these four flags off, the kit's own full and gift loads do not mix with the calls a
    // test expects.
    helper.isFullLoadStart = helper.isGiftLoadStart = helper.isFullLoadWhenClose = helper.isGiftLoadWhenClose = false;
    AddAdNetworks(helper);
    AddSdkManager(scene).flagShowSplashLoading = SplashMode::External;
  }
};

}  // namespace plumfall
