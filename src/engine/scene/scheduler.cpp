/*
 * Runs routines and delayed calls as tasks tied to an owner. Start runs a routine to its first
 * wait, Resume steps the tasks that are due at a given point of the frame, and Step records when
 * each may go on. Stopping only marks a task; Sweep later removes those that are marked or whose
 * owner is gone.
 */
#include "engine/scene/scheduler.h"

#include <algorithm>
#include <iterator>

#include "base/log.h"
#include "platform/clock.h"

namespace plumfall {
namespace {

// Frame lengths do not add up exactly; without this a wait of one second could take 61 frames.
constexpr double kTimeTolerance = 1e-5;

Routine DelayedCall(Wait wait, Action action) {
  co_await Suspension{{}, wait};
  if (action) action();
}

}  // namespace

struct Scheduler::Task : Tracked {
  Task(const Tracked& taskOwner, Routine taskRoutine, TaskKind taskKind)
      : owner(taskOwner.Id()), routine(std::move(taskRoutine)), kind(taskKind) {}

  [[nodiscard]] bool IsRunning() const { return !stopped && owner.IsAlive(); }

  [[nodiscard]] bool IsDue(ResumePoint point) const {
    if (!IsRunning() || cursor.wait.point != point) return false;
    // The other two points ignore seconds and resume at the next matching pass.
    if (point != ResumePoint::AfterUpdate) return true;
    // The frame test makes even a wait of zero seconds last until a later frame.
    return Time::Frame() > suspendedOnFrame && Time::Now(cursor.wait.mode) + kTimeTolerance >= dueTime;
  }

  TrackedId owner;
  Routine routine;
  TaskKind kind;
  RoutineCursor cursor;
  int64_t suspendedOnFrame = 0;
  double dueTime = 0;
  bool stopped = false;
};

Scheduler::Scheduler() = default;

Scheduler::~Scheduler() = default;

TaskId Scheduler::Start(const Tracked& owner, Routine routine, TaskKind kind) {
  Task& task = *tasks_.emplace_back(std::make_unique<Task>(owner, std::move(routine), kind));
  // Each wait writes through this cursor, so it is set before the first step. The task lives on
  // the heap, so the address holds when tasks_ grows.
  task.routine.frame_.promise().cursor = &task.cursor;
  task.cursor.innermost = task.routine.frame_;
  Step(task);
  return TaskId(task.Id());
}

TaskId Scheduler::CallAfter(const Tracked& owner, float seconds, TimeMode clock, Action action) {
  return Start(owner, DelayedCall({ResumePoint::AfterUpdate, seconds, clock}, std::move(action)),
               TaskKind::DelayedCall);
}

void Scheduler::StopAll(const Tracked& owner, TaskKind kind) {
  for (const auto& task : tasks_) {
    if (task->owner == owner.Id() && task->kind == kind) task->stopped = true;
  }
}

void Scheduler::Resume(ResumePoint point) {
  // By index: a task may start others, which wait for the next pass.
  for (size_t i = 0, count = tasks_.size(); i < count; ++i) {
    if (tasks_[i]->IsDue(point)) Step(*tasks_[i]);
  }
}

void Scheduler::Sweep() {
  const auto isRunning = [](const auto& task) { return task->IsRunning(); };
  if (std::ranges::all_of(tasks_, isRunning)) return;

  // The list is whole again before the ended tasks die, because their locals' destructors may use it.
  const auto tail = std::stable_partition(tasks_.begin(), tasks_.end(), isRunning);
  const std::vector<std::unique_ptr<Task>> ended(std::make_move_iterator(tail), std::make_move_iterator(tasks_.end()));
  tasks_.erase(tail, tasks_.end());
}

void Scheduler::Step(Task& task) {
  // Resumes the deepest awaited routine directly. When that one finishes, control passes to its
  // caller within this same call, up to the next wait or the end.
  task.cursor.innermost.resume();
  if (task.routine.frame_.done()) {
    task.stopped = true;
    // The routine's stored exception is rethrown here, to be logged without disturbing other
    // tasks.
    RunIsolated([&] { task.routine.await_resume(); });
    return;
  }
  task.suspendedOnFrame = Time::Frame();
  // A wait of 0.5 seconds begun at 10.0 is due at 10.5, on the clock that the wait names.
  task.dueTime = Time::Now(task.cursor.wait.mode) + task.cursor.wait.seconds;
}

Routine WaitUntil(std::function<bool()> condition) {
  while (!condition()) co_await NextFrame();
}

Routine WaitSteadySeconds(double seconds) {
  // The deadline is fixed once, so the length of the frames in between does not matter.
  const double due = Clock().MonotonicSeconds() + seconds;
  while (Clock().MonotonicSeconds() < due) co_await NextFrame();
}

bool TaskId::IsRunning() const {
  const auto* task = static_cast<Scheduler::Task*>(id_.Find());
  return task && task->IsRunning();
}

void TaskId::Stop() const {
  // A routine that stops itself this way still runs on to its next wait.
  if (auto* task = static_cast<Scheduler::Task*>(id_.Find())) task->stopped = true;
}

}  // namespace plumfall
