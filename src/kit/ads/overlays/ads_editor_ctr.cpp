/*
 * Runs the waiting overlay and switches between the placeholder panels. The overlay polls for an
 * interstitial on each update against a time-out started on enabling, and both outcomes end in
 * Finish.
 */
#include "kit/ads/overlays/ads_editor_ctr.h"

#include "kit/ads/ads_helper.h"

namespace plumfall {
namespace {

constexpr float kTimeOutSeconds = 3;

}  // namespace

void LoadingAdsCtr::showPgr(std::string placement, onSHowPgr cb) {
  placement_ = std::move(placement);
  cb_ = std::move(cb);
  SetShown(true);
}

void LoadingAdsCtr::OnEnable() { StartRoutine(TimeOut()); }

void LoadingAdsCtr::OnUpdate() {
  AdsHelper* helper = AdsHelper::Instance();
  // Without a manager the wait simply runs into the time-out.
  if (cb_ && helper && helper->isFull4Show(placement_, false, true)) Finish(kReady);
}

Routine LoadingAdsCtr::TimeOut() {
  co_await WaitSeconds(kTimeOutSeconds);
  Finish(kTimedOut);
}

void LoadingAdsCtr::Finish(int state) {
  // Hidden first, so that the callback may show it again.
  SetShown(false);
  TakeAndCall(cb_, state);
}

// The template hides both the overlay and its parent, so showing only one of them would leave it
// invisible.
void LoadingAdsCtr::SetShown(bool shown) {
  Object().SetActive(shown);
  if (GameObject* parent = Object().Parent()) parent->SetActive(shown);
}

void AdsEditorCtr::ShowPanel(bool isFull) {
  adsEditor->SetActive(true);
  fullEditor->Object().SetActive(isFull);
  giftEditor->Object().SetActive(!isFull);
}

}  // namespace plumfall
