/*
 * Turns the service's callbacks into actions on the callback queue. Success and failure each post
 * a call to done, with a record or with null, while payments and clicks post reports for as long
 * as the ad sends them. If the queue is gone, the actions are dropped and nothing is called.
 */
#include "kit/ads/native/native_ad_loader.h"

#include "base/saturating.h"
#include "kit/ads/ad_reports.h"
#include "kit/ads/ads_process_cb.h"
#include "kit/ads/manager/show_ledger.h"
#include "kit/startup/sdk_manager.h"
#include "platform/native_ad_service.h"

namespace plumfall {
namespace {

// Revenue is reported in billionths.
constexpr int kBillionthsPerMicro = 1000;

void ReportRevenue(const std::string& unitId, const AdValue& value) {
  // A value of 1,500,000 micros goes out as 1,500,000,000 billionths; a product too large for the
  // type is capped instead of wrapping round.
  AdReports::OnRevenue->Emit({AdRevenueFormat::kInGameNative, unitId, value.precision, value.currencyCode,
                              SaturatingMultiply(value.micros, kBillionthsPerMicro)});
  AdReports::Event("show_ads_nt");
  AdReports::Event("show_ads_nt_0");
}

void ReportClick() {
  if (SDKManager* sdk = SDKManager::Instance()) sdk->onClickAd();
}

// Runs inside the queued action, so tLoaded is the time the queue reached the ad, slightly after
// the service delivered it.
NativeAdRecord MakeRecord(std::shared_ptr<NativeAd> ad, const std::string& adUnitId) {
  return std::make_shared<AdsNativeAdmob>(
      AdsNativeAdmob{.nativeAd = std::move(ad), .adUnitId = adUnitId, .isLoaded = true, .tLoaded = ShowLedger::Now()});
}

}  // namespace

void LoadNativeAd(const std::string& adUnitId, const std::string& revenueUnitId,
                  std::function<void(NativeAdRecord)> done) {
  // Held weakly: a loaded ad keeps its events, and may itself be waiting in the queue when the application quits.
  const auto post = [weakQueue = std::weak_ptr(AdsProcessCB::Queue())](Action action) {
    if (const auto queue = weakQueue.lock()) queue->Enqueue(std::move(action));
  };
  NativeAdEvents events;
  events.onLoaded = [post, done, adUnitId](std::shared_ptr<NativeAd> ad) {
    post([done, adUnitId, ad] { done(MakeRecord(ad, adUnitId)); });
  };
  events.onFailedToLoad = [post, done](const std::string&) { post([done] { done(nullptr); }); };
  events.onPaid = [post, revenueUnitId](const AdValue& value) {
    post([revenueUnitId, value] { ReportRevenue(revenueUnitId, value); });
  };
  events.onClicked = [post] { post(ReportClick); };

  NativeAdService* service = NativeAdService::Current();
  // Takes the same route as a failed load, so the caller needs no separate case for a device
  // without the service.
  if (!service) return events.onFailedToLoad("The device has no native ad service");
  service->LoadAd(adUnitId, std::move(events));
}

}  // namespace plumfall
