#pragma once
// What a player has bought off: a stored mask (see ad_removal), and two windows of time without ads.

#include <cstdint>
#include <functional>

#include "base/app_static.h"
#include "base/signal.h"
#include "kit/ads/ad_types.h"
#include "kit/ads/manager/show_ledger.h"

namespace plumfall {

class AdsHelper;

class RemoveAds {
 public:
  explicit RemoveAds(AdsHelper& helper) : helper_(helper) {}

  // The mask has changed, on the disk: bought, or a timed removal run out. A screen that hides an offer while ads are
  // removed hears here that it is back, also when no frame of its own would look.
  static inline AppStatic<Signal<>> OnMaskChanged;

  [[nodiscard]] static int Mask();
  // These two are on the disk when they return.
  static void Add(int flag, int hours, int64_t boughtAtSecond);
  static void Clear(int bit);
  static void EndTimedRemoval();
  [[nodiscard]] static int64_t TimedRemovalStartMs();
  // Ends a timed removal that has run out on the wall clock, at the first look of a run and then every few seconds of
  // the game's running time, paused, minimised or not.
  void Update();

  // The interval that the server's clock times.
  void StartInterval(int hours, std::function<void(bool)> result);
  void checkRemoveAdsInterval();
  [[nodiscard]] bool IsIntervalRunning() const;

  // The local window of four hours.
  static void OpenWindow();
  [[nodiscard]] static bool IsWindowOpen();

  // For banners and interstitials: removed, inside the local window or switched off by the rules.
  [[nodiscard]] bool Blocks(AdKind kind) const;

 private:
  // Stores a successful answer in the SDK manager before it calls back.
  void FetchOnlineTime(std::function<void(bool isFetched, int onlineMinute)> done);

  AdsHelper& helper_;
  // When the timed removal's end was last looked at, on the ads' steady clock.
  int64_t tExpiryCheck_ = ShowLedger::kNever;
  int countTryCheckRemoveInterval_ = 0;
};

}  // namespace plumfall
