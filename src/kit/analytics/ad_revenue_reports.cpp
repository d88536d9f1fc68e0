/*
 * Turns the revenue of one ad impression into reports for two services. The three public reports
 * apply the configured percentage, tell the attribution service at once, and hand an Impression to
 * TellAnalyticsSoon. After a delay, logEventAdsPaid adds it to its source's stored counter and
 * sends it to analytics. The counters live in the preferences, so earnings below the threshold
 * carry over to the next run. They are judged by their sum, and reaching ValueDailyAdRevenew sends
 * one more event and empties all three.
 */
#include "kit/analytics/ad_revenue_reports.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/log.h"
#include "base/saturating.h"
#include "base/text.h"
#include "kit/ads/ad_types.h"
#include "kit/analytics/fir_helper.h"
#include "platform/attribution_service.h"
#include "platform/preferences.h"

namespace plumfall {
namespace {

constexpr const char* kDollars = "USD";
constexpr const char* kGoogleNetwork = "googleadmob";
// Revenues are multiplied by perPostAdVa and then divided by this, so a setting of 100 leaves them
// as they are.
constexpr int kWhole = 100;  // percent
constexpr float kReportDelay = 0.005f;
// Seconds given to an analytics service that has not started yet. There is one attempt: if it is
// still not started after that, the impression is dropped.
constexpr float kWaitForStart = 3;

// What each source has earned since the last threshold: AdMob's in its own units, the others' in dollars.
constexpr const char* kAdMobCounter = "mem_paid_admob_ltv";
constexpr const char* kMaxCounter = "mem_paid_max_ltv";
constexpr const char* kLevelPlayCounter = "mem_paid_iron_ltv";
constexpr std::array kCounters = {kAdMobCounter, kMaxCounter, kLevelPlayCounter};

// One paid impression on its way to analytics. It is copied into the delayed call, so it owns its
// texts; `counter` points to one of the constants above, which outlive any delay.
struct Impression {
  const char* counter;
  // In the counter's units.
  double amount;
  std::string platform;
  std::string source;
  std::string unitName;
  std::string format;
};

// Gives the short format name used in reports. Two codes share "native", and an unlisted code
// gives an empty text, with which the impression is still reported.
const char* FormatName(int typeAds) {
  using namespace AdRevenueFormat;
  constexpr int kNative = 11;
  constexpr std::pair<int, const char*> kNames[] = {
      {kBanner, "banner"},     {kCollapsible, "cl"},    {kRect, "rect"},
      {kNativeFull, "ntfull"}, {kInterstitial, "full"}, {kRewarded, "gift"},
      {kAppOpen, "openad"},    {kNative, "native"},     {kBannerNative, "native"},
  };
  for (const auto& [code, name] : kNames) {
    if (code == typeAds) return name;
  }
  return "";
}

// Compares the text of the counter's name, not its address. With the default divisor, 2,500,000
// AdMob units become 0.0025 dollars, while amounts of the other counters pass unchanged.
double ToDollars(std::string_view counter, double amount) {
  return counter == kAdMobCounter ? amount / static_cast<double>(*AdRevenueReports::AdmobRevenewDivide) : amount;
}

// A revenue of 0.02 at 70 percent becomes 0.014.
double Scaled(double revenue) { return revenue * *AdRevenueReports::perPostAdVa / kWhole; }

// Used both to empty the counters and to send the threshold event, with the same sum, so that the
// two happen together.
bool HasReachedThreshold(double ltv) { return ltv >= static_cast<double>(AdRevenueReports::ValueDailyAdRevenew); }

// Returns the dollars of all counters with this impression. Reaching the threshold empties them.
double AddToCounters(const Impression& impression) {
  const auto stored = [](const char* counter) { return static_cast<double>(Prefs().GetFloat(counter)); };
  const bool isAdMob = impression.counter == std::string_view(kAdMobCounter);
  // AdMob's stored and new units are added before they turn into dollars, so that the figure is the one their total
  // gives.
  const double ltv = (isAdMob ? 0 : impression.amount) + stored(kMaxCounter) + stored(kLevelPlayCounter) +
                     ToDollars(kAdMobCounter, stored(kAdMobCounter) + (isAdMob ? impression.amount : 0));
  // Say AdMob's counter holds 1,000,000 units (0.001 dollars) and Max's 0.0005. A LevelPlay
  // impression of 0.002 makes 0.0035, which reaches 0.003: all three become 0, and the excess is
  // not carried over. One of 0.001 makes 0.0025, and LevelPlay's counter alone grows.
  if (HasReachedThreshold(ltv)) {
    for (const char* counter : kCounters) Prefs().SetFloat(counter, 0);
  } else {
    // Added as double and narrowed to float once, when it is stored.
    Prefs().SetFloat(impression.counter, static_cast<float>(Prefs().GetFloat(impression.counter) + impression.amount));
  }
  return ltv;
}

void logEventTroasAdrevenue(AnalyticsService& service, double ltv) {
  service.LogEvent("Daily_Ads_Revenue", {{"value", ltv}, {"currency", kDollars}});
}

// Straight to the service, as the facade would turn the values into texts.
void logEventAdsPaid(const Impression& impression) {
  AnalyticsService* service = FIRhelper::StartedService();
  if (!service) return;
  // Counting comes after the check for the service, so an impression that cannot be sent leaves
  // the counters untouched.
  const double ltv = AddToCounters(impression);
  service->LogEvent("ad_impression", {{"ad_platform", impression.platform},
                                      {"ad_source", impression.source},
                                      {"ad_unit_name", impression.unitName},
                                      {"ad_format", impression.format},
                                      {"value", ToDollars(impression.counter, impression.amount)},
                                      {"currency", kDollars}});
  // Here the value is the sum of all counters since they were last emptied, whereas the event
  // above carries this impression alone.
  if (HasReachedThreshold(ltv)) logEventTroasAdrevenue(*service, ltv);
}

// Needs the FIRhelper object, whose timer runs the call; without one the impression is not
// reported to analytics. Whether the service has started is asked here to pick the delay, and
// again when the delay is over.
void TellAnalyticsSoon(const Impression& impression) {
  FIRhelper* facade = FIRhelper::Instance();
  // A value that is no number would stay in its counter for ever.
  if (!facade || !std::isfinite(impression.amount)) return;
  // Unscaled, as the ad that paid may be holding the game still.
  facade->CallAfter(FIRhelper::StartedService() ? kReportDelay : kWaitForStart, TimeMode::Unscaled,
                    [impression] { logEventAdsPaid(impression); });
}

void TellAttribution(const AttributedRevenue& report) {
  if (AttributionService* service = AttributionService::Current()) service->LogAdRevenue(report);
}

// Sends one report under the ad source's own name and, for a source of Google's, a second one with
// the same revenue under kGoogleNetwork if the setting asks for it. The second has the unit's
// parameters but neither country nor placement.
void TellAttributionOfMediated(MediationNetwork mediation, const std::string& adSource, double revenue,
                               const TextParameters& unit, const std::string& country, const std::string& placement) {
  AttributedRevenue report{ToLower(adSource), mediation, revenue, kDollars, unit};
  report.parameters["country"] = country;
  report.parameters["placement"] = placement;
  TellAttribution(report);

  // The network was lowercased above, so "AdMob Bidding" is found as "admob bidding".
  const bool isGoogles = ContainsText(report.network, "google") || ContainsText(report.network, "admob");
  if (isGoogles && *AdRevenueReports::isLogAdmobRevenueAppsFlyerinMe == 1) {
    TellAttribution({kGoogleNetwork, MediationNetwork::GoogleAdMob, revenue, kDollars, unit});
  }
}

TextParameters UnitParameters(const std::string& unit, const std::string& type) {
  return {{"ad_unit", unit}, {"ad_type", type}};
}

}  // namespace

// Each setting is its own default, so a missing preference changes nothing.
void AdRevenueReports::LoadRevenueSettings() {
  *isLogAdmobRevenueAppsFlyer = Prefs().GetInt(kAttributeAdMobKey, *isLogAdmobRevenueAppsFlyer);
  *isLogAdmobRevenueAppsFlyerinMe = Prefs().GetInt(kAttributeMediatedKey, *isLogAdmobRevenueAppsFlyerinMe);
  *perPostAdVa = Prefs().GetInt(kPercentageKey, *perPostAdVa);
  if (const int divisor = Prefs().GetInt(kDivisorKey); divisor >= 1) *AdmobRevenewDivide = divisor;
}

void AdRevenueReports::logEventAdsPaidAdmob(int typeAds, const std::string& adunitId, int precisionType,
                                            const std::string& currencyCode, int64_t rvalueMicros) {
  // Multiplying before dividing keeps the precision in whole numbers: 33 units at 50 percent give
  // 1650 / 100 = 16, with the fraction cut off. The saturating product keeps a huge value from
  // wrapping around.
  const int64_t whole = SaturatingMultiply(rvalueMicros, *perPostAdVa) / kWhole;
  const auto scaled = static_cast<double>(whole);
  LogInfo("dodev: fir logEventAdsPaidAdmob typeAds={}, adunitId={}, precisionType={}, currencyCode={} valueMicros={}",
          typeAds, adunitId, precisionType, currencyCode, rvalueMicros);
  const char* format = FormatName(typeAds);
  // This setting governs the attribution report alone; analytics gets the impression either way.
  if (*isLogAdmobRevenueAppsFlyer != 1) {
    LogInfo("dodev: fir logEventAdsPaidAdmob not post to AF");
  } else {
    // A failure in the attribution service ends here, so that the analytics report below is still
    // made.
    try {
      TellAttribution({kGoogleNetwork, MediationNetwork::GoogleAdMob, ToDollars(kAdMobCounter, scaled), currencyCode,
                       UnitParameters(adunitId, format)});
    } catch (const std::exception& error) {
      LogWarning("dodev: fir logEventAdsPaidAdmob post to AF Exception={}", error.what());
    }
  }
  TellAnalyticsSoon({kAdMobCounter, scaled, "admob", "admob", adunitId, format});
}

void AdRevenueReports::logEventAdsPaidMax(const std::string& adunitId, const std::string& adUnitIdentifier,
                                          const std::string& adSource, const std::string& adformat, double rrevenue,
                                          const std::string& countrycode, const std::string& netplacement) {
  // The scaled figure goes to both services; the log line shows it as newva beside the original.
  const double revenue = Scaled(rrevenue);
  LogInfo(
      "dodev: fir logEventAdsPaidMax adunitId={}, adUnitIdentifier={}, adSource={}, adformat={}, revenue={}, newva={}, "
      "countrycode={}, netplacement={}",
      adunitId, adUnitIdentifier, adSource, adformat, rrevenue, revenue, countrycode, netplacement);
  TellAttributionOfMediated(MediationNetwork::ApplovinMax, adSource, revenue, UnitParameters(adunitId, adformat),
                            countrycode, netplacement);
  TellAnalyticsSoon({kMaxCounter, revenue, "AppLovin", adunitId, adUnitIdentifier, adformat});
}

void AdRevenueReports::logEventAdsPaidIron(const std::string& adunitId, const std::string& adSource,
                                           const std::string& adunitName, const std::string& adformat, double rrevenue,
                                           const std::string& countrycode, const std::string& netplacement) {
  // Dollars again, so the result can go into LevelPlay's counter without the AdMob divisor.
  const double revenue = Scaled(rrevenue);
  LogInfo(
      "dodev: fir logEventAdsPaidIron adunitId={}, adSource={}, adunitName={}, adformat={}, revenue={}, newva={}, "
      "countrycode={}, netplacement={}",
      adunitId, adSource, adunitName, adformat, rrevenue, revenue, countrycode, netplacement);
  TellAttributionOfMediated(MediationNetwork::IronSource, adSource, revenue, UnitParameters(adunitId, adunitName),
                            countrycode, netplacement);
  TellAnalyticsSoon({kLevelPlayCounter, revenue, "ironSource", adunitId, adunitName, adformat});
}

}  // namespace plumfall
