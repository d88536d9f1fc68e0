#pragma once
// Reports each paid ad impression: at once to the attribution service, and a moment later to analytics. Called through
// FIRhelper, on the main thread.

#include <cstdint>
#include <string>

#include "base/app_static.h"

namespace plumfall {

class AdRevenueReports {
 public:
  // The type is an AdRevenueFormat, and the value is in billionths of the currency unit, whatever its name says.
  static void logEventAdsPaidAdmob(int typeAds, const std::string& adunitId, int precisionType,
                                   const std::string& currencyCode, int64_t rvalueMicros);
  // These two take dollars.
  static void logEventAdsPaidMax(const std::string& adunitId, const std::string& adUnitIdentifier,
                                 const std::string& adSource, const std::string& adformat, double rrevenue,
                                 const std::string& countrycode, const std::string& netplacement);
  static void logEventAdsPaidIron(const std::string& adunitId, const std::string& adSource,
                                  const std::string& adunitName, const std::string& adformat, double rrevenue,
                                  const std::string& countrycode, const std::string& netplacement);

  // Each time the impressions together have earned this many dollars, an event says so.
  static constexpr float ValueDailyAdRevenew = 0.003f;

  // Settings from the remote configuration, and the preferences that carry them to the next start.
  static constexpr const char* kDivisorKey = "ad_va_divide";
  static constexpr const char* kAttributeAdMobKey = "is_log_admob_va2af";
  static constexpr const char* kAttributeMediatedKey = "is_log_admob_va2af_me";
  static constexpr const char* kPercentageKey = "mem_va_of_ad_postfir";
  // What an AdMob value is divided by. At least 1.
  static inline AppStatic<int64_t, 1'000'000'000> AdmobRevenewDivide;
  // 1 tells the attribution service of AdMob's own impressions, and of those that it serves through a mediator.
  static inline AppStatic<int, 1> isLogAdmobRevenueAppsFlyer;
  static inline AppStatic<int, 1> isLogAdmobRevenueAppsFlyerinMe;
  // The percentage of each revenue that is reported.
  static inline AppStatic<int, 100> perPostAdVa;

 protected:
  static void LoadRevenueSettings();
};

}  // namespace plumfall
