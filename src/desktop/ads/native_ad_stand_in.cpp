/*
 * Plays the loader of native ads, handing the game content to draw instead of showing anything
 * itself. A filled load creates an ad with the next made-up product and passes it to the caller's
 * handler. The ad then reports its impression, payment and clicks through the same set of
 * handlers.
 */
#include "desktop/ads/native_ad_stand_in.h"

#include "desktop/ads/test_ads.h"
#include "platform/native_ad_service.h"

namespace plumfall {
namespace {

constexpr double kStarRating = 4.5;

template <class Event, class... Args>
void Raise(const Event& event, Args... args) {
  // Handlers that were not set are skipped. The handler and its arguments are copied, because the
  // call may run later on the worker thread.
  if (event) TestAds::Get().CallBack([event, args...] { event(args...); });
}

class TestNativeAd final : public NativeAd {
 public:
  TestNativeAd(const TestAdCreative& creative, NativeAdEvents events)
      : content_{.headline = std::string(creative.headline),
                 .body = std::string(creative.body),
                 .callToAction = kTestAdCallToAction,
                 .advertiser = "Test ad",
                 .price = "Free",
                 .starRating = kStarRating,
                 .icon = "icons/ad",
                 .adChoicesLogo = "icons/info",
                 .images = {std::string(creative.picture)}},
        events_(std::move(events)) {}

  [[nodiscard]] const NativeAdContent& Content() const override { return content_; }

  bool RegisterView() override {
    if (isDestroyed_) return false;
    // The first registration counts the impression and pays for it. Further ones still succeed but
    // report nothing, so redrawing a view does not pay twice.
    if (std::exchange(isCounted_, true)) return true;
    TestAds::Get().Record(kNativeAdLoader, AdFormat::Native);
    Raise(events_.onImpression);
    Raise(events_.onPaid, AdValue{PaidMicros(AdFormat::Native), kTestAdCurrency, 1});
    return true;
  }

  void Click() override {
    if (!isDestroyed_) Raise(events_.onClicked);
  }

  // From here on registering fails and clicks are ignored, though the content stays readable.
  void Destroy() override { isDestroyed_ = true; }

 private:
  NativeAdContent content_;
  NativeAdEvents events_;
  bool isCounted_ = false;
  bool isDestroyed_ = false;
};

class TestNativeAdService final : public NativeAdService {
 public:
  void LoadAd(const std::string& adUnitId, NativeAdEvents events) override {
    TestAds::Get().Load(kNativeAdLoader, adUnitId, [events = std::move(events)](bool isFilled) {
      if (!isFilled) return Raise(events.onFailedToLoad, std::string("No fill"));
      // The ad gets its own copy of the handlers, since its events come after this load is over.
      Raise(events.onLoaded, std::make_shared<TestNativeAd>(CreativeAt(TestAds::Get().NextTurn()), events));
    });
  }
};

}  // namespace

void InstallNativeAdStandIn() { NativeAdService::Install(std::make_unique<TestNativeAdService>()); }

}  // namespace plumfall
