/*
 * Registers two Java classes whose objects answer the game's ad calls with test ads. Each object
 * binds its Java method names to handlers while it is constructed. A load asks TestAds for an
 * outcome, reports it to the Java listener and, when filled, keeps a request that a later show
 * uses; what then happens to the ad travels back through the Reporter stored in that request.
 * Loaded ads and banner slots belong to one object, while the network name it was given decides
 * which script it follows.
 */
#include "desktop/ads/ad_plugin_stand_in.h"

#include <map>
#include <optional>

#include "desktop/ads/test_ads.h"
#include "desktop/ads/test_banner_slot.h"
#include "engine/scene/game_object.h"
#include "platform/java_registry.h"

namespace plumfall {
namespace {

using Text = const std::string&;

constexpr char kClassName[] = "veveda.plugin.myads.adsmob.AdsAdmobMy";
constexpr char kMediatingClassName[] = "veveda.plugin.myads.adsmax.AdsMaxMy";
constexpr int kEstimatedPrecision = 1;
// This plug-in reports revenue in billionths.
constexpr int64_t kBillionthsPerMicro = 1000;
constexpr float kSecondsPerMs = 0.001f;

// Ties together the three ways in which one format is known: the number that opens its callbacks,
// the enum value used as a key here, and the word in its Java method names.
struct Wire {
  int typeCode;
  AdFormat format;
  // Ends the names of the format's Java methods.
  const char* name;

  // For kInterstitial, "load" gives "loadFull" and "clearCurr" gives "clearCurrFull".
  [[nodiscard]] std::string Method(const char* verb) const { return std::string(verb) + name; }
};

// The codes go to the listener as they stand. They skip 8 and follow their own order, so they must
// not be replaced by positions or by the values of AdFormat.
constexpr Wire kBanner{0, AdFormat::Banner, "Banner"};
constexpr Wire kCollapsible{1, AdFormat::Collapsible, "BannerCl"};
constexpr Wire kRect{2, AdFormat::Rect, "BannerRect"};
constexpr Wire kNativeFull{3, AdFormat::NativeFull, "NativeFull"};
constexpr Wire kInterstitial{4, AdFormat::Interstitial, "Full"};
constexpr Wire kRewarded{5, AdFormat::Rewarded, "Gift"};
constexpr Wire kNativeCollapsible{6, AdFormat::NativeCollapsible, "NativeCl"};
constexpr Wire kAppOpen{7, AdFormat::AppOpen, "OpenAd"};
constexpr Wire kMultiNative{9, AdFormat::MultiNativeFull, "MultiNtFull"};
constexpr Wire kBannerNative{10, AdFormat::BannerNative, "BnNt"};

// The callbacks about one ad.
struct Reporter {
  // Every callback starts with the type code, the placement and the unit id; what is particular to
  // the event follows.
  void Send(const char* callback, const JavaArguments& more = {}) const {
    JavaArguments arguments{wire.typeCode, placement, unitId};
    arguments.insert(arguments.end(), more.begin(), more.end());
    // The listener and the arguments are copied into the action, because it may run on the worker
    // thread after this reporter is gone. The callback's name is copied only as a pointer, so it
    // has to be a string literal.
    TestAds::Get().CallBack([target = listener, callback, arguments] { target->Invoke(callback, arguments); });
  }

  // This operator lets a Reporter serve directly as the listener of a TestAdRequest.
  void operator()(TestAdEvent event) const {
    switch (event) {
      case TestAdEvent::Shown:
        return Send("onShowed");
      case TestAdEvent::Impression:
        return Send("onImpresstion");
      case TestAdEvent::Paid:
        // The two kinds of plug-in differ in both arguments and unit. An interstitial worth 6000
        // millionths is reported as 0.006 dollars by the mediating one and as 6,000,000 billionths
        // by the others.
        if (mediates)
          return Send("onPaidEvent", {kTestAdSource, wire.name, placement, "default", PaidDollars(wire.format)});
        return Send("onPaidEvent",
                    {kEstimatedPrecision, kTestAdCurrency, PaidMicros(wire.format) * kBillionthsPerMicro});
      case TestAdEvent::Clicked:
        return Send("onClick");
      case TestAdEvent::Rewarded:
        return Send("onRewarded");
      case TestAdEvent::Dismissed:
        return Send("onDismissed");
      case TestAdEvent::ShowFailed:
        return Send("onShowFail", {"The test ad was told to fail"});
    }
  }

  JavaRef listener;
  Wire wire;
  std::string placement;
  std::string unitId;
  bool mediates = false;
};

// Keeps ads in two ways. Full-screen and native collapsible ads wait in loaded_ under format and
// placement until a show takes them out, whereas the other banners have one slot for each format,
// whatever the placement.
class AdPlugIn : public JavaProxy, public Tracked {
 public:
  AdPlugIn(std::string_view className, std::string network, JavaRef listener)
      : JavaProxy(className), network_(std::move(network)), listener_(std::move(listener)) {
    DefineSettings();
    DefineBanners();
    DefineNativeCollapsible();
    DefineFullScreenAds();
  }

 private:
  // Accepted, and without effect on a test ad.
  void DefineSettings() {
    On("Initialize", [] {});
    On("setLog", [](bool) {});
    On("setTestDevices", [](Text) {});
    On("setCfNtFull", [](int, int, int, int, int, bool) {});
    On("setCfAreaExcluseFlicAsFull", [](int, int, Text) {});
    On("setCfAreaExcluseFlicAscl", [](int, int, Text) {});
  }

  // Every size is taken as automatic, and the strip decides the position.
  void DefineBanners() {
    // The handlers copy the wire, since the list behind the loop's reference is gone once the loop
    // ends.
    for (const Wire& wire : {kBanner, kCollapsible, kRect, kBannerNative}) {
      const auto load = [this, wire](Text placement, Text unitId) {
        Load(wire, placement, unitId, [this](const TestAdRequest& ad) { banners_[ad.format].Fill(ad); });
      };
      // The rectangle's load takes two arguments and the others a third, a flag that is dropped
      // here. The handler's parameters have to mirror those of the Java method.
      if (wire.format == AdFormat::Rect) {
        On(wire.Method("load"), load);
      } else {
        On(wire.Method("load"), [load](Text placement, Text unitId, bool) { load(placement, unitId); });
      }
      // Indexing the map creates a missing slot, so a hide or destroy before any load simply meets
      // an empty one.
      On(wire.Method("hide"), [this, wire] { banners_[wire.format].Hide(); });
      On(wire.Method("destroy"), [this, wire] { banners_[wire.format].Destroy(); });
    }
    for (const Wire& wire : {kBanner, kCollapsible}) {
      On(wire.Method("show"),
         [this, wire](Text, int, int, int, int, bool, float) { return banners_[wire.format].Show(); });
    }
    On("showBannerRect", [this](Text, int, float, int, float, float) { return banners_[kRect.format].Show(); });
    On("showBnNt", [this](Text, int, int, int, int, bool, float, float, int refreshSeconds) {
      // Of the banner shows, this one alone passes a refresh time on to its slot.
      return banners_[kBannerNative.format].Show(static_cast<float>(refreshSeconds));
    });
  }

  // Unlike a banner's, a show without an ad is refused and forgotten: the game shows a banner instead.
  void DefineNativeCollapsible() {
    On("loadNativeCl",
       [this](Text placement, Text unitId, int) { LoadAndKeep(kNativeCollapsible, placement, unitId); });
    On("hideNativeCl", [this] { RemoveNativeCollapsible(); });
    On("showNativeCl", [this](Text placement, int, int, float, bool, bool) {
      // The new ad is taken before the old one is removed, so a refused show leaves the ad already
      // on screen in place.
      const std::optional<TestAdRequest> ad = Take(kNativeCollapsible, placement);
      if (!ad) return false;
      RemoveNativeCollapsible();
      nativeCollapsible_ = TestAds::Get().ShowBanner(*ad);
      return true;
    });
  }

  void DefineFullScreenAds() {
    for (const Wire& wire : {kAppOpen, kNativeFull, kMultiNative, kInterstitial, kRewarded}) {
      On(wire.Method("load"), [this, wire](Text placement, Text unitId) { LoadAndKeep(wire, placement, unitId); });
    }
    for (const Wire& wire : {kInterstitial, kRewarded}) {
      // Taking the ad and dropping the result is all that clearing needs; the next show of that
      // placement returns false until another load fills.
      On(wire.Method("clearCurr"), [this, wire](Text placement) { Take(wire, placement); });
    }
    On("showOpenAd", [this](Text placement) { return Show(kAppOpen, placement); });
    On("showGift", [this](Text placement) { return Show(kRewarded, placement); });
    On("showFull", [this](Text placement, int delayMs) { return Show(kInterstitial, placement, delayMs); });
    On("showNativeFull", [this](Text placement, int closeSeconds, int delayMs) {
      return Show(kNativeFull, placement, delayMs, closeSeconds);
    });
    On("showMultiNtFull",
       [this](Text placement, int closeSeconds) { return Show(kMultiNative, placement, 0, closeSeconds); });
  }

  void Load(const Wire& wire, Text placement, Text unitId, std::function<void(const TestAdRequest&)> keep) {
    // The reporter is made when the load is asked for, so the result and all later events carry
    // this call's placement and unit id.
    const Reporter reporter{listener_, wire, placement, unitId, network_ == kMediatingPlugIn};
    TestAds::Get().Load(network_, unitId, Guarded([this, reporter, keep = std::move(keep)](bool isFilled) {
                          // Without a fill nothing is kept, and an ad kept earlier under the same
                          // key stays available.
                          if (!isFilled) return reporter.Send("onLoadFail", {"No fill"});
                          reporter.Send("onLoaded", reporter.mediates ? JavaArguments{kTestAdSource} : JavaArguments{});
                          // The reporter becomes the request's listener, which is how events of
                          // the eventual show reach the same Java object as the load's result.
                          keep({.network = network_, .format = reporter.wire.format, .listener = reporter});
                        }));
  }

  void LoadAndKeep(const Wire& wire, Text placement, Text unitId) {
    // A second load for the same format and placement replaces the first ad instead of queueing
    // behind it.
    Load(wire, placement, unitId, [this, placement](const TestAdRequest& ad) { loaded_[{ad.format, placement}] = ad; });
  }

  std::optional<TestAdRequest> Take(const Wire& wire, Text placement) {
    // Extracting removes the entry, so one load serves one show at most.
    const auto node = loaded_.extract({wire.format, placement});
    return node ? std::optional(node.mapped()) : std::nullopt;
  }

  bool Show(const Wire& wire, Text placement, int delayMs = 0, int closeSeconds = 0) {
    // The ad is used up here even if the presenter then refuses it, so a retry needs a new load.
    std::optional<TestAdRequest> ad = Take(wire, placement);
    if (!ad) return false;
    // A delay of 1500 ms becomes 1.5 seconds, while the closing time already arrives in seconds.
    ad->delaySeconds = static_cast<float>(delayMs) * kSecondsPerMs;
    ad->closableAfterSeconds = static_cast<float>(closeSeconds);
    return TestAds::Get().ShowFullScreen(std::move(*ad));
  }

  void RemoveNativeCollapsible() {
    // The handle is empty until a first native collapsible ad has been shown.
    if (nativeCollapsible_) nativeCollapsible_->Destroy();
  }

  std::string network_;
  JavaRef listener_;
  std::map<std::pair<AdFormat, std::string>, TestAdRequest> loaded_;
  std::map<AdFormat, TestBannerSlot> banners_;
  Handle<GameObject> nativeCollapsible_;
};

}  // namespace

void InstallAdPlugInStandIn() {
  // The count lives behind a shared pointer so that it carries over from one construction to the
  // next. It only rises: the first object gets the main network, and each later one the lower
  // floor, even if the first is gone by then.
  JavaClasses().Define(kClassName).Constructor([made = std::make_shared<int>()](JavaRef, JavaRef listener) {
    return std::make_shared<AdPlugIn>(kClassName, ++*made == 1 ? kMainPlugIn : kLowerFloorPlugIn, std::move(listener));
  });
  JavaClasses().Define(kMediatingClassName).Constructor([](JavaRef, JavaRef listener) {
    // Every object of this class gets the same network and so follows the same script.
    return std::make_shared<AdPlugIn>(kMediatingClassName, kMediatingPlugIn, std::move(listener));
  });
}

}  // namespace plumfall
