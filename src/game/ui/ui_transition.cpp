/*
 * Runs queued transitions one by one in a single routine: curtain in, onLoad, a pause, curtain
 * out, onComplete.
 */
#include "game/ui/ui_transition.h"

#include "base/log.h"
#include "engine/animation/figure.h"

namespace plumfall {
namespace {

constexpr float kCoveredSeconds = 1;

// A failing callback must not leave the screen covered.
void Call(const Action& callback) {
  if (callback) RunIsolated(callback);
}

}  // namespace

void UITransition::Transition(Action onLoad, Action onComplete) {
  requests_.push_back({std::move(onLoad), std::move(onComplete)});
  // A longer queue means that the routine is already running and will reach this request.
  if (requests_.size() == 1) StartRoutine(RunRequests());
}

Routine UITransition::RunRequests() {
  root->SetActive(true);
  for (; !requests_.empty(); requests_.pop_front()) {
    co_await WaitUnscaled(skeletonGraphic->Play(inAnimation));
    // The request stays in front during its callbacks, so a transition asked for by one of them
    // queues instead of starting a second routine.
    Call(requests_.front().onLoad);
    co_await WaitUnscaled(kCoveredSeconds);
    co_await WaitUnscaled(skeletonGraphic->Play(outAnimation));
    Call(requests_.front().onComplete);
  }
  root->SetActive(false);
}

}  // namespace plumfall
