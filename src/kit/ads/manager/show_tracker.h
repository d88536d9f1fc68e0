#pragma once
// Follows each accepted request from its first ad to the end of its last, so that its caller hears of one end however
// late, early or often the networks answer, and hears AD_SHOW_MISS_CB when no end has come in time.

#include <functional>
#include <memory>

#include "kit/ads/ad_types.h"

namespace plumfall {

class Component;
class ShowLedger;

// One request's ads: the first, and perhaps a second on top of it.
struct AdStack {
  AdCallBack caller;
  int openAds = 0;
  // An ad has ended, or the caller was told that none has.
  bool isCallMissCB = false;
};

using AdStackRef = std::shared_ptr<AdStack>;

class ShowTracker {
 public:
  // Reports a missed end when the player comes back to the game. The gates arm neither of the two.
  struct BackgroundWatch {
    enum class State { Idle, Armed, LeftWhileArmed };

    State state = State::Idle;
    AdStackRef stack;
  };

  ShowTracker(Component& owner, ShowLedger& ledger) : owner_(owner), ledger_(ledger) {}

  // Gives `show` a callback for an adapter, and answers as it does. `handler` hears nothing of a refused show, nothing
  // before the caller's own call has returned, and one end at most.
  bool Start(const AdStackRef& stack, AdKind kind, const std::function<bool(AdCallBack)>& show, AdCallBack handler);

  // An ad of the stack has ended. `stackAnother` may start one more; the last end goes to the caller as `state`.
  void End(const AdStackRef& stack, AD_State state, const std::function<void()>& stackAnother = {});

  void OnResignActive();
  void OnBecomeActive();
  void waitStatusAdsShowErr() { CheckBackgroundWatches(BackgroundWatch::State::Armed); }
  void waitStatusAdsCloseErr() { CheckBackgroundWatches(BackgroundWatch::State::LeftWhileArmed); }

  BackgroundWatch statuschekAdsFullErr;
  BackgroundWatch statuschekAdsGiftErr;

 private:
  void CheckBackgroundWatches(BackgroundWatch::State state);

  Component& owner_;
  ShowLedger& ledger_;
  // The holder of the show lock.
  AdStackRef newest_;
};

}  // namespace plumfall
