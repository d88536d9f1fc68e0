/*
 * Sends news of store clicks, failures and finished purchases to the analytics services. The click
 * and failure calls end in one event whose name is a fixed prefix plus a suffix made from the
 * store id. A finished purchase fans out to several services, in separate isolated steps so that
 * an error in one leaves the next to run.
 */
#include "kit/store/purchase_reports.h"

#include "base/log.h"
#include "base/text.h"
#include "kit/analytics/adjust_helper.h"
#include "kit/analytics/apps_flyer_helper_script.h"
#include "kit/analytics/fir_helper.h"
#include "kit/net/log_event_api.h"
#include "kit/startup/app_config.h"
#include "kit/startup/sdk_manager.h"
#include "platform/preferences.h"
#include "platform/purchase_service.h"

namespace plumfall {
namespace {

constexpr size_t kLongestSuffix = 25;
constexpr int kLeastAttributedPercent = 50;

void LogProductEvent(const std::string& prefix, std::string_view storeId) {
  RunIsolated([&] { FIRhelper::logEvent(prefix + EventSuffix(storeId)); });
}

bool CameFromPurchaseCampaign() {
  const SDKManager* sdk = SDKManager::Instance();
  return sdk && sdk->mediaType == MediaSourceType::Facebook_Ads && ContainsText(sdk->mediaCampain, "_iap");
}

}  // namespace

std::string EventSuffix(std::string_view storeId) {
  // Cuts from the front, because the end of a dotted id tells products apart: an id of 30
  // characters loses its first 5.
  if (storeId.size() > kLongestSuffix) storeId.remove_prefix(storeId.size() - kLongestSuffix);
  return ReplaceAll(storeId, ".", "_");
}

void ReportPurchaseClick(std::string_view storeId) { LogProductEvent("IAP_click_", storeId); }

void ReportPurchaseFailure(std::string_view storeId) { LogProductEvent("IAP_fail_", storeId); }

void ReportPurchase(const StoreProduct& product, std::string_view where) {
  // The preference overrides the built-in percentage. At 70, a price of 10.00 is reported as 7.00,
  // and the first event carries that reduced amount as both price and value.
  const int percent = Prefs().GetInt("cf_per_post_iap", AppConfig::PerValuePostIAP);
  const double value = product.localizedPrice * percent / 100;
  const std::string& currency = product.isoCurrencyCode;

  RunIsolated([&] {
    FIRhelper::logEvent(
        "IAP_suc_purchase",
        {{"product_id", product.id}, {"price", value}, {"currency", currency}, {"value", value}, {"quantity", 1}});
  });
  LogProductEvent("IAP_suc_", product.id);
  if (CameFromPurchaseCampaign()) LogProductEvent("IAP_suc_fb_", product.id);
  // Below 50 percent this service hears nothing of the purchase, while the other reports still go
  // out.
  if (percent >= kLeastAttributedPercent) {
    RunIsolated([&] { AppsFlyerHelperScript::logPurchase(product.id, ShortestText(value), currency); });
  }
  RunIsolated([&] {
    Myapi::LogEventApi::Instance()->logInApp(product.id, product.transactionID, "", currency, static_cast<float>(value),
                                             where);
  });
  AdjustHelper::LogEvent(AdjustEventName::Inapp, {{"producId", product.id}});
}

}  // namespace plumfall
