#pragma once
// Keeps the started routines and delayed calls, and resumes each when its wait is over.

#include <memory>
#include <vector>

#include "base/signal.h"
#include "engine/scene/routine.h"

namespace plumfall {

enum class TaskKind { Routine, DelayedCall };

// Components reach it through StartRoutine and CallAfter; other owners through Stage::Tasks.
class Scheduler {
 public:
  Scheduler();
  ~Scheduler();

  // A task ends silently with its owner.
  TaskId Start(const Tracked& owner, Routine routine, TaskKind kind = TaskKind::Routine);
  TaskId CallAfter(const Tracked& owner, float seconds, TimeMode clock, Action action);
  void StopAll(const Tracked& owner, TaskKind kind);

  // Resumes what is due at this point of the frame, in the order of starting.
  void Resume(ResumePoint point);
  // Frees the tasks that have ended. Never call it from inside a task.
  void Sweep();

 private:
  friend class TaskId;
  struct Task;

  static void Step(Task& task);

  std::vector<std::unique_ptr<Task>> tasks_;
};

}  // namespace plumfall
