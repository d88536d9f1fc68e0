/*
 * Shows and hides the blocking overlay and turns its spinner. ShowWithCountdown sets a count that
 * CountFrame, called by SDKManager every frame, lowers until the overlay is hidden at zero.
 */
#include "kit/startup/wait_overlay.h"

namespace plumfall {
namespace {

constexpr int kSpinnerIndex = 1;
constexpr float kSpinDegreesPerSecond = -300;

}  // namespace

void WaitOverlay::ShowWithCountdown() {
  isShowWaitShowfull_ = kCountdownFrames;
  Show();
  if (GameObject* spinner = Spinner()) spinner->SetActive(true);
}

void WaitOverlay::ShowWithoutSpinner() {
  Show();
  if (GameObject* spinner = Spinner()) spinner->SetActive(false);
}

void WaitOverlay::EndCountdown() {
  if (std::exchange(isShowWaitShowfull_, 0) > 0) Hide();
}

void WaitOverlay::CountFrame() {
  if (isShowWaitShowfull_ > 0 && --isShowWaitShowfull_ == 0) Hide();
}

void WaitOverlay::OnUpdate() {
  GameObject* spinner = Spinner();
  // Unscaled time keeps the spinner turning while an ad holds the time scale at 0.
  if (spinner) spinner->SetLocalRotation(spinner->LocalRotation() + kSpinDegreesPerSecond * Time::UnscaledDelta());
}

GameObject* WaitOverlay::Spinner() const {
  return Object().ChildCount() > kSpinnerIndex ? &Object().Child(kSpinnerIndex) : nullptr;
}

}  // namespace plumfall
