/*
 * Plays the ad mediation service with test ads, turning load results and ad events into the
 * signals that the service offers. Banners go through one slot; an interstitial or rewarded ad is
 * only a flag saying that one is ready, and its request is built when it is shown. Interstitials
 * load on request, but rewarded ads load themselves after Init and again after each show.
 */
#include "desktop/ads/mediation_stand_in.h"

#include "desktop/ads/test_ads.h"
#include "desktop/ads/test_banner_slot.h"
#include "platform/mediation_service.h"

namespace plumfall {
namespace {

constexpr int kPhoneWidthDp = 360;
constexpr float kRewardedRetrySeconds = 5;

// Whatever is neither banner nor interstitial counts as rewarded, which is enough for the three
// formats used here.
const char* AdUnitOf(AdFormat format) {
  if (format == AdFormat::Banner) return "banner";
  return format == AdFormat::Interstitial ? "interstitial" : "rewarded_video";
}

class TestMediation final : public MediationService, public Tracked {
 public:
  // Accepted, and without effect on a test ad.
  void SetMetaData(const std::string&, const std::string&) override {}
  void SetConsent(bool) override {}
  void TrackNetworkState(bool) override {}
  void SetApplicationPaused(bool) override {}

  void Init(const std::string&) override {
    // Emitting from a timer keeps the signal out of the Init call itself. No public method loads
    // rewarded ads, so their first load has to start here.
    TestAds::Get().Later(Guarded([this] {
      initialized.Emit();
      LoadRewarded();
    }));
  }

  [[nodiscard]] int DeviceScreenWidth() const override { return kPhoneWidthDp; }

  // The strip decides the size and the position.
  void LoadBanner(const MediatedBannerSize&, MediatedBannerPosition) override {
    Load(AdFormat::Banner, [this](bool isFilled) {
      if (!isFilled) return banner.loadFailed.Emit("No fill");
      // The slot is filled before the signal goes out, so a handler of it can display the banner
      // at once.
      slot_.Fill({kMediation, AdFormat::Banner, Guarded([this](TestAdEvent event) { OnBannerEvent(event); })});
      banner.loaded.Emit({kTestAdSource});
    });
  }
  void DisplayBanner() override { slot_.Show(); }
  void HideBanner() override { slot_.Hide(); }
  void DestroyBanner() override { slot_.Destroy(); }

  void LoadInterstitial() override {
    Load(AdFormat::Interstitial, [this](bool isFilled) {
      // The flag is set before the signal for the same reason: a handler may show the ad straight
      // away.
      hasInterstitial_ = isFilled;
      isFilled ? interstitial.ready.Emit({kTestAdSource}) : interstitial.loadFailed.Emit("No fill");
    });
  }
  void ShowInterstitial() override { Show(AdFormat::Interstitial, hasInterstitial_); }

  [[nodiscard]] bool IsRewardedAvailable() const override { return hasRewarded_; }
  void ShowRewarded() override { Show(AdFormat::Rewarded, hasRewarded_); }

 private:
  void Load(AdFormat format, std::function<void(bool isFilled)> done) {
    TestAds::Get().Load(kMediation, AdUnitOf(format), Guarded(std::move(done)));
  }

  // After a failed load it tries again every five seconds until one fills. A stalled load never
  // calls back, so it ends the chain.
  void LoadRewarded() {
    Load(AdFormat::Rewarded, [this](bool isFilled) {
      hasRewarded_ = isFilled;
      if (isFilled) return rewardedAd.ready.Emit({kTestAdSource});
      rewardedAd.unavailable.Emit();
      TestAds::Get().Later(Guarded([this] { LoadRewarded(); }), kRewardedRetrySeconds);
    });
  }

  // The service has no way to refuse a show but to fail it.
  void Show(AdFormat format, bool& hasAd) {
    const TestAdListener listener = Guarded([this, format](TestAdEvent event) { OnFullScreenEvent(format, event); });
    // The exchange clears the flag before showing, so a second show without a new load fails. A
    // missing ad and a refusal both fall through to a failure sent from a timer; a show scripted
    // to fail is accepted here and sends that event itself.
    if (std::exchange(hasAd, false) && TestAds::Get().ShowFullScreen({kMediation, format, listener})) return;
    TestAds::Get().Later([listener] { listener(TestAdEvent::ShowFailed); });
  }

  void OnBannerEvent(TestAdEvent event) {
    if (event == TestAdEvent::Paid) Pay(AdFormat::Banner);
    if (event == TestAdEvent::Clicked) banner.clicked.Emit();
  }

  void OnFullScreenEvent(AdFormat format, TestAdEvent event) {
    const bool isRewarded = format == AdFormat::Rewarded;
    // Both formats share the signals for opening, clicking, closing and failing, so one reference
    // serves either.
    FullScreenEvents& events = isRewarded ? static_cast<FullScreenEvents&>(rewardedAd) : interstitial;
    switch (event) {
      case TestAdEvent::Shown:
        return events.opened.Emit();
      case TestAdEvent::Impression:
        // The success signal exists for interstitials alone; a rewarded impression passes
        // silently.
        if (!isRewarded) interstitial.showSucceeded.Emit();
        return;
      case TestAdEvent::Paid:
        return Pay(format);
      case TestAdEvent::Clicked:
        return events.clicked.Emit();
      case TestAdEvent::Rewarded:
        return rewardedAd.rewarded.Emit();
      case TestAdEvent::Dismissed:
        events.closed.Emit();
        break;
      case TestAdEvent::ShowFailed:
        events.showFailed.Emit("The test ad was told to fail");
        break;
    }
    // Only the two endings break out of the switch, so the next rewarded ad starts loading once
    // the last one is over, and after its handlers have run.
    if (isRewarded) LoadRewarded();
  }

  void Pay(AdFormat format) {
    const MediatedImpression paid{.adUnit = AdUnitOf(format),
                                  .adNetwork = kTestAdSource,
                                  .instanceName = "test",
                                  .revenue = PaidDollars(format),
                                  .country = "US",
                                  .placement = "default"};
    // The signal carries a pointer to a local value, so a handler must copy whatever it wants to
    // keep.
    impression.Emit(&paid);
  }

  TestBannerSlot slot_;
  bool hasInterstitial_ = false;
  bool hasRewarded_ = false;
};

}  // namespace

void InstallMediationStandIn() { MediationService::Install(std::make_unique<TestMediation>()); }

}  // namespace plumfall
