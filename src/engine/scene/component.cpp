/*
 * Moves a component through its life by comparing the state it should have with the state it has.
 * Callers change a flag first and then call RefreshLifeCycle, which runs whatever callbacks the
 * difference calls for.
 */
#include "engine/scene/component.h"

#include "base/log.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/stage.h"

namespace plumfall {

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  RefreshLifeCycle();
}

void Component::DestroyComponent() { Stage::Get().doomedComponents_.push_back(this); }

TaskId Component::StartRoutine(Routine routine) {
  if (!object_->ActiveInHierarchy() || ended_) return {};
  hasRoutines_ = true;
  return Stage::Get().Tasks().Start(*this, std::move(routine), TaskKind::Routine);
}

void Component::StopAllRoutines() {
  if (std::exchange(hasRoutines_, false)) Stage::Get().Tasks().StopAll(*this, TaskKind::Routine);
}

TaskId Component::CallAfter(float seconds, TimeMode clock, Action action) {
  return Stage::Get().Tasks().CallAfter(*this, seconds, clock, std::move(action));
}

void Component::RefreshLifeCycle() {
  if (!created_ && !ended_ && object_->ActiveInHierarchy()) {
    // Set before the callback, so that a refresh caused from within OnCreate does not run it
    // again.
    created_ = true;
    RunIsolated([this] { OnCreate(); });
  }

  // Read afresh, since OnCreate may have deactivated the object.
  const bool active = object_->ActiveInHierarchy() && !ended_;
  if (!active) StopAllRoutines();
  if (running_ == (active && enabled_)) return;

  running_ = !running_;
  if (running_) Stage::Get().Enlist(*this);
  RunIsolated([this] { running_ ? OnEnable() : OnDisable(); });
}

void Component::EndLife() {
  if (std::exchange(ended_, true)) return;
  // With ended_ already set, this counts as inactive, so OnDisable comes before OnDestroy.
  RefreshLifeCycle();
  if (created_) RunIsolated([this] { OnDestroy(); });
}

}  // namespace plumfall
