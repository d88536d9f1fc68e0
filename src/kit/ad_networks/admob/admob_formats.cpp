/*
 * Prepares the descriptor by which a full-screen format loads, checks its ids and reports revenue,
 * and passes AdMob's paid events on to the common revenue signal.
 */
#include "kit/ad_networks/admob/admob_formats.h"

#include "base/text.h"
#include "kit/ads/ad_reports.h"

namespace plumfall {
namespace {

// A substring test, so the mark may stand anywhere in the id; an empty id fails.
bool IsAdmobUnit(const std::string& id) { return ContainsText(id, "ca-app-pub"); }

}  // namespace

void ReportAdmobRevenue(int format, const PluginAdEvent& event) {
  // The value stays in millionths of the currency unit: 1500000 means 1.5.
  AdReports::OnRevenue->Emit({format, event.adsId, event.precisionType, event.currencyCode, event.valueMicros});
}

FullScreenDescriptor DescribeAdmobFormat(PluginAdType type, int revenueFormat, std::string impressionEvent,
                                         decltype(FullScreenDescriptor::sendLoad) sendLoad) {
  FullScreenDescriptor descriptor{.type = type,
                                  .sendLoad = std::move(sendLoad),
                                  .reportRevenue = std::bind_front(ReportAdmobRevenue, revenueFormat),
                                  .impressionEvent = std::move(impressionEvent)};
  // Rewarded ads keep the descriptor's default check.
  if (type != PluginAdType::Rewarded) descriptor.isUsableId = IsAdmobUnit;
  // Other formats keep the default click events.
  if (type == PluginAdType::NativeFull || type == PluginAdType::MultiNativeFull) {
    descriptor.clickEvent = "show_ads_full_nt_click";
    descriptor.secondAdClickEvent = "show_ads_full2_nt_click";
  }
  return descriptor;
}

}  // namespace plumfall
