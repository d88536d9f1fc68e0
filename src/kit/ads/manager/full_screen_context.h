#pragma once
// What the interstitials, the rewarded ads and the second ad all work with.

#include "kit/ads/ads_helper.h"
#include "kit/ads/manager/network_orders.h"
#include "kit/ads/manager/remove_ads.h"
#include "kit/ads/manager/show_ledger.h"
#include "kit/ads/manager/show_tracker.h"

namespace plumfall {

// What a gate of time and count says to a show.
enum class ShowGate {
  SpentForToday = -1,
  NotStarted = 0,
  Open = 1,
  // An ad may be loaded for later.
  TooSoon = 2,
  // Too soon for an interstitial, but not for an image or native ad in its place.
  ImageOnly = 3,
};

class FullScreenContext {
 public:
  FullScreenContext(AdsHelper& helper, NetworkOrders& orders, const RemoveAds& removal, ShowLedger& ledger,
                    ShowTracker& tracker)
      : helper_(helper),
        rules_(helper.currConfig),
        orders_(orders),
        removal_(removal),
        ledger_(ledger),
        tracker_(tracker) {}

 protected:
  using LoadedQuery = int (AdsBase::*)(const std::string&);

  // Whether a network of the circle has an ad, or with `isAll` or an empty circle, one of the fallback.
  [[nodiscard]] bool AnyLoaded(const NetworkCodes& circle, const NetworkCodes& fallback, bool isAll, LoadedQuery query,
                               const std::string& placement) const;
  // A show also honours the interval that the server times; a load does not.
  [[nodiscard]] bool AreInterstitialShowsRemoved() const;
  static void CloseWaitOverlay();

  AdsHelper& helper_;
  const ObjectAdsCf& rules_;
  NetworkOrders& orders_;
  const RemoveAds& removal_;
  ShowLedger& ledger_;
  ShowTracker& tracker_;
};

// The operations of the full-screen format that a network code asks for.
struct FullScreenFormat {
  [[nodiscard]] static FullScreenFormat Of(int code);

  enum class Kind { Interstitial, Native, MultiNative, AppOpen } kind;
  int (AdsBase::*loaded)(const std::string&);
  void (AdsBase::*load)(const std::string&, AdCallBack);
};

}  // namespace plumfall
