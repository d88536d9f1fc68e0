/*
 * Decides by script how each network's loads and shows turn out, and puts the test ads on screen.
 * Load results and full-screen shows pass through one list of timers that runs before each frame's
 * update, so they arrive after the call that asked for them. Callbacks meant for Java-like
 * listeners can be moved to a worker thread.
 */
#include "desktop/ads/test_ads.h"

#include "base/log.h"
#include "desktop/ads/views/banner_strip.h"
#include "desktop/ads/views/banner_view.h"
#include "desktop/ads/views/full_screen_view.h"
#include "desktop/ads/worker_thread.h"
#include "engine/scene/stage.h"
#include "engine/scene/templates.h"
#include "engine/scene/time_hold.h"

namespace plumfall {
namespace {

AppStatic<TestAds> instance;

}  // namespace

TestAds& TestAds::Get() { return *instance; }

TestAds::TestAds() { Stage::Get().On(FramePhase::BeforeUpdate).Connect(this, &TestAds::RunTimers); }

TestAds::~TestAds() = default;

void TestAds::Load(const std::string& network, const std::string& unitId, std::function<void(bool)> done) {
  const TestAdScript& script = Script(network);
  // A stalled load drops the callback, so the caller hears neither success nor failure.
  if (script.load == LoadOutcome::Stall) return;
  const bool isFilled = script.load == LoadOutcome::Fill && !script.emptyUnits.contains(unitId);
  // Even without a delay the result waits for the timers, so it never arrives inside this call.
  Later([done = std::move(done), isFilled] { done(isFilled); }, script.lateSeconds);
}

bool TestAds::ShowFullScreen(TestAdRequest request) {
  const TestAdScript& script = Script(request.network);
  const float wait = request.delaySeconds + script.lateSeconds;
  if (script.show == ShowOutcome::Fail) Later([request] { request.listener(TestAdEvent::ShowFailed); }, wait);
  if (script.show == ShowOutcome::Present) Later([this, request] { Present(request); }, wait);
  // A scripted failure still returns true, since its event follows later. Only a refusal returns
  // false, and it sends no event.
  return script.show != ShowOutcome::Refuse;
}

void TestAds::Present(const TestAdRequest& request) {
  Record(request.network, request.format);
  const auto build = [&](GameObject& root) { BuildFullScreenView(root, request, NextTurn()); };
  // Having no parent and outliving scene changes, the ad stays up while the game loads another
  // scene.
  Instantiate(build, nullptr, "TestAd").KeepAcrossScenes();
}

GameObject& TestAds::ShowBanner(TestAdRequest request) {
  Record(request.network, request.format);
  if (!strip_) strip_ = Instantiate<BannerStrip>(BuildBannerStrip, nullptr, "BannerStrip");
  const auto build = [&](GameObject& root) { BuildBannerView(root, request, NextTurn()); };
  return Instantiate(build, &strip_->HolderOf(request.format), "TestBanner");
}

void TestAds::SetCallbackThread(CallbackThread thread) {
  worker_ = thread == CallbackThread::Worker ? std::make_unique<WorkerThread>() : nullptr;
}

// Without a worker the action runs at once, inside the caller.
void TestAds::CallBack(Action action) { worker_ ? worker_->Post(std::move(action)) : action(); }

void TestAds::Later(Action action, float seconds) { timers_.push_back({std::move(action), seconds}); }

void TestAds::RunTimers() {
  std::vector<Action> due;
  // The list is emptied first, so timers still waiting can be put back while the old list is
  // walked. Due actions run only after that, so one that calls Later adds a timer for the next
  // frame at the earliest.
  for (Timer& timer : std::exchange(timers_, {})) {
    timer.secondsLeft -= TimeHold::RealDelta();
    timer.secondsLeft <= 0 ? due.push_back(std::move(timer.action)) : timers_.push_back(std::move(timer));
  }
  for (const Action& action : due) RunIsolated(action);
}

}  // namespace plumfall
