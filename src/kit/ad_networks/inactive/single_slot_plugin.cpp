/*
 * Brings plug-in callbacks from two routes to one inlet. A single table ties a callback's Java
 * name and message name to an ad format and a stage; SingleSlotProxy registers a Java handler for
 * each row, and PostMessage searches the rows by message name. Both then go through
 * SingleSlotRelay::Post, whose lock lets Attach swap the inlet while callbacks arrive on other
 * threads.
 */
#include "kit/ad_networks/inactive/single_slot_plugin.h"

namespace plumfall {
namespace {

using PluginAdType::Banner, PluginAdType::Interstitial, PluginAdType::Rewarded;
using enum AdStage;

struct Callback {
  std::string_view javaName;
  std::string_view messageName;
  PluginAdType type;
  AdStage stage;

  // These two stages carry an error text. PostMessage discards the argument of the other stages,
  // and the proxy gives these a handler that takes one string.
  [[nodiscard]] bool HasError() const { return stage == LoadFail || stage == FailedToShow; }
};

// The spellings are the plug-ins' own.
constexpr Callback kCallbacks[] = {
    {"onBannerLoaded", "iOSCBBannerLoaded", Banner, Loaded},
    {"onBannerLoadFail", "iOSCBBannerLoadFail", Banner, LoadFail},
    {"onBannerClose", "iOSCBBannerClose", Banner, Dismissed},
    {"onBannerOpen", "iOSCBBannerOpen", Banner, Showed},
    {"onBannerClick", "iOSCBBannerClick", Banner, Click},
    {"onBannerImpression", "iOSCBBannerImpression", Banner, Impression},
    {"onBannerPaidEvent", "iOSCBBannerPaid", Banner, Paid},
    {"onFullLoaded", "iOSCBFullLoaded", Interstitial, Loaded},
    {"onFullLoadFail", "iOSCBonFullLoadFail", Interstitial, LoadFail},
    {"onFullFailedToShow", "iOSCBFullFailedToShow", Interstitial, FailedToShow},
    {"onFullShowed", "iOSCBFullShowed", Interstitial, Showed},
    {"onFullDismissed", "iOSCBFullDismissed", Interstitial, Dismissed},
    {"onFullImpresstion", "iOSCBFullImpresstion", Interstitial, Impression},
    {"onFullPaidEvent", "iOSCBFullPaid", Interstitial, Paid},
    {"onGiftLoaded", "iOSCBGiftLoaded", Rewarded, Loaded},
    {"onGiftLoadFail", "iOSCBGiftLoadFail", Rewarded, LoadFail},
    {"onGiftFailedToShow", "iOSCBGiftFailedToShow", Rewarded, FailedToShow},
    {"onGiftShowed", "iOSCBGiftShowed", Rewarded, Showed},
    {"onGiftDismissed", "iOSCBGiftDismissed", Rewarded, Dismissed},
    {"onGiftImpresstion", "iOSCBGiftImpresstion", Rewarded, Impression},
    {"onGiftReward", "iOSCBGiftReward", Rewarded, Reward},
    {"onGiftPaidEvent", "iOSCBGiftPaid", Rewarded, Paid},
};

}  // namespace

void SingleSlotRelay::Attach(PluginInlet inlet) {
  const std::scoped_lock guard(lock_);
  inlet_ = std::move(inlet);
}

// The lock is held while the inlet takes the event, so Attach waits for a running delivery. The
// mutex is not recursive: the inlet's Post must not come back to this relay on the same thread.
// With no inlet the event is dropped.
void SingleSlotRelay::Post(PluginAdType type, AdStage stage, PluginAdEvent event) const {
  const std::scoped_lock guard(lock_);
  if (inlet_) inlet_->Post(type, stage, std::move(event));
}

void SingleSlotRelay::PostMessage(std::string_view method, std::string_view argument) const {
  for (const Callback& callback : kCallbacks) {
    // For example, "iOSCBonFullLoadFail" with the argument "no fill" posts Interstitial, LoadFail
    // and that text. A name found in no row posts nothing.
    if (callback.messageName != method || callback.stage == Paid) continue;
    Post(callback.type, callback.stage, {.err = std::string(callback.HasError() ? argument : "")});
  }
}

SingleSlotProxy::SingleSlotProxy(std::string_view className, std::string_view interfaceName,
                                 std::shared_ptr<SingleSlotRelay> relay) {
  const auto listener = std::make_shared<JavaProxy>(interfaceName);
  for (const Callback& callback : kCallbacks) {
    // The bound copy of the shared pointer keeps the relay alive as long as the handler, whichever
    // bridge is attached.
    const auto post = std::bind_front(&SingleSlotRelay::Post, relay, callback.type, callback.stage);
    if (callback.stage == Paid) {
      listener->On(callback.javaName, [post](int precisionType, Name currencyCode, int64_t valueMicros) {
        post(PluginAdEvent{.precisionType = precisionType, .currencyCode = currencyCode, .valueMicros = valueMicros});
      });
    } else if (callback.HasError()) {
      listener->On(callback.javaName, [post](Name err) { post(PluginAdEvent{.err = err}); });
    } else {
      listener->On(callback.javaName, [post] { post(PluginAdEvent{}); });
    }
  }
  // Made last, so that the listener already has all its handlers when the plug-in object receives
  // it.
  plugIn_ = Java().New(className, Java().CurrentActivity(), listener);
}

}  // namespace plumfall
