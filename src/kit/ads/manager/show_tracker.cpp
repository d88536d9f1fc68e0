/*
 * Relays an adapter's states in order and counts the open ads of each request. Start opens the
 * relay once the show is accepted, then counts the ad and sets a timer for a missing end. End
 * settles one ad, may let a second start on the same stack, and reports to the caller when the
 * count reaches zero. Timer and background watches share the stack's isCallMissCB flag, which End
 * sets and the next Start clears.
 */
#include "kit/ads/manager/show_tracker.h"

#include <vector>

#include "kit/ads/ads_process_cb.h"
#include "kit/ads/manager/show_ledger.h"

namespace plumfall {
namespace {

constexpr float kMissedEndSeconds = 3;
constexpr float kAfterReturnSeconds = 2;

// Stands between an adapter and the manager's handler.
class StateRelay {
 public:
  explicit StateRelay(AdCallBack handler) : handler_(std::move(handler)) {}

  void Receive(AD_State state) {
    if (EndsShow(state) && std::exchange(hasEnded_, true)) return;
    held_.push_back(state);
    if (isOpen_) Flush();
  }

  // Answers whether states came early.
  bool Open() {
    isOpen_ = true;
    return !held_.empty();
  }

  void Flush() {
    // Empties held_ before calling out, so a state that arrives during a handler goes into a fresh
    // list and not the one being walked.
    for (const AD_State state : std::exchange(held_, {})) handler_(state);
  }

 private:
  AdCallBack handler_;
  std::vector<AD_State> held_;
  bool isOpen_ = false;
  bool hasEnded_ = false;
};

void ReportMissedEnd(AdStack& stack) {
  if (!std::exchange(stack.isCallMissCB, true)) Report(stack.caller, AD_State::AD_SHOW_MISS_CB);
}

}  // namespace

bool ShowTracker::Start(const AdStackRef& stack, AdKind kind, const std::function<bool(AdCallBack)>& show,
                        AdCallBack handler) {
  const auto relay = std::make_shared<StateRelay>(owner_.Guarded(std::move(handler)));
  // The local copy outlives an adapter that drops its callback while it is being called.
  if (!show([relay](AD_State state) { std::shared_ptr(relay)->Receive(state); })) return false;
  // Early states wait for the queue, so the lines below have counted the ad by then. A handler
  // that called End sooner would take openAds from 0 to -1.
  if (relay->Open()) AdsProcessCB::Enqueue([relay] { relay->Flush(); });

  newest_ = stack;
  (kind == AdKind::Rewarded ? statuschekAdsGiftErr : statuschekAdsFullErr).stack = stack;
  ++stack->openAds;
  stack->isCallMissCB = false;
  owner_.CallAfter(kMissedEndSeconds, TimeMode::Scaled, [stack] { ReportMissedEnd(*stack); });
  return true;
}

void ShowTracker::End(const AdStackRef& stack, AD_State state, const std::function<void()>& stackAnother) {
  stack->isCallMissCB = true;
  for (BackgroundWatch* watch : {&statuschekAdsFullErr, &statuschekAdsGiftErr}) {
    if (watch->stack == stack) watch->state = BackgroundWatch::State::Idle;
  }
  ledger_.HideBackdrop();
  // Runs before the count drops: with one ad open, a second raises openAds to 2, the decrement
  // leaves 1, and the caller hears nothing until that one ends too.
  if (stackAnother && stack == newest_) stackAnother();
  if (--stack->openAds > 0) return;
  // An ad that was given up must not open the lock of the one that followed it.
  if (stack == newest_) ledger_.setIsAdsShowing(false);
  Report(stack->caller, state);
}

void ShowTracker::OnResignActive() {
  for (BackgroundWatch* watch : {&statuschekAdsFullErr, &statuschekAdsGiftErr}) {
    if (watch->state == BackgroundWatch::State::Armed) watch->state = BackgroundWatch::State::LeftWhileArmed;
  }
}

void ShowTracker::OnBecomeActive() {
  for (const BackgroundWatch* watch : {&statuschekAdsFullErr, &statuschekAdsGiftErr}) {
    if (watch->state != BackgroundWatch::State::LeftWhileArmed) continue;
    // An end within this delay sets the watch to Idle, and the check then finds nothing to report.
    owner_.CallAfter(kAfterReturnSeconds, TimeMode::Scaled, [this] { waitStatusAdsCloseErr(); });
  }
}

void ShowTracker::CheckBackgroundWatches(BackgroundWatch::State state) {
  for (BackgroundWatch* watch : {&statuschekAdsFullErr, &statuschekAdsGiftErr}) {
    if (watch->state != state) continue;
    watch->state = BackgroundWatch::State::Idle;
    // Holds its own reference, since the caller may start a show that replaces watch->stack.
    if (const AdStackRef stack = watch->stack) ReportMissedEnd(*stack);
  }
}

}  // namespace plumfall
