/*
 * Runs countdowns from one object that survives scene changes. GetCounter sets up an idle counter
 * or adds one, and OnUpdate then ticks them by the frame's length. A counter goes idle before its
 * action runs, so the action can already start a new countdown in the same counter.
 */
#include "core/time/immortal_object.h"

#include "base/log.h"

namespace plumfall {
namespace {

constexpr float kShortestSeconds = 1e-6f;

}  // namespace

void Counter::Setup(float duration, Action complete) {
  OnComplete = std::move(complete);
  IsActive = true;
  IsPause = false;
  // UpdateCounter skips a timer at 0, so without this tiny floor a zero duration would never call
  // its action.
  Timer = duration > 0 ? duration : kShortestSeconds;
}

void Counter::UpdateCounter(float delta) {
  if (IsPause || !IsActive || Timer <= 0) return;
  Timer -= delta;
  if (Timer > 0) return;
  IsActive = false;
  TakeAndCall(OnComplete);
}

void Counter::Cancel() {
  IsActive = false;
  Timer = 0;
}

ImmortalObject& ImmortalObject::FindOrCreate() {
  ImmortalObject* held = Held();
  return held ? *held : *CreateOnNewObject("ImmortalObject");
}

Counter& ImmortalObject::GetCounter(float duration, Action complete) {
  for (const auto& counter : counters_) {
    // A paused counter is still active, so it is not handed out again.
    if (counter->IsActive) continue;
    counter->Setup(duration, std::move(complete));
    return *counter;
  }
  return AddCounter(std::make_unique<Counter>(duration, std::move(complete)));
}

// Each counter has its own allocation, so references handed out earlier stay valid when the vector
// grows.
Counter& ImmortalObject::AddCounter(std::unique_ptr<Counter> counter) {
  return *counters_.emplace_back(std::move(counter));
}

void ImmortalObject::OnCreate() {
  MasterSingleton::OnCreate();
  Object().KeepAcrossScenes();
}

void ImmortalObject::OnUpdate() {
  const float delta = Time::Delta();
  // By index, because an action may add a counter, which then ticks in this frame too.
  for (size_t i = 0; i < counters_.size(); ++i) RunIsolated([&] { counters_[i]->UpdateCounter(delta); });
  Updated.Emit(delta);
}

}  // namespace plumfall
