#pragma once
// Routines: work spread over frames, written as a coroutine and started with Component::StartRoutine.
//
//   Routine Banner::Flash(int times) {
//     for (int i = 0; i < times; ++i) {
//       Toggle();
//       co_await WaitSeconds(0.5f);
//     }
//     co_await FadeOut();  // another routine
//   }
//
// Take parameters by value, keep handles rather than references across a wait, and never make a capturing lambda a
// coroutine: its captures die before it does.

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "base/handle.h"
#include "engine/scene/time.h"

namespace plumfall {

enum class ResumePoint { AfterUpdate, AfterFixedStep, EndOfFrame };

// What a suspended routine waits for.
struct Wait {
  ResumePoint point = ResumePoint::AfterUpdate;
  float seconds = 0;
  TimeMode mode = TimeMode::Scaled;
};

// The place where a started routine stands, shared with the routines that it awaits.
struct RoutineCursor {
  std::coroutine_handle<> innermost;
  Wait wait;
};

class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct ReturnToCaller : std::suspend_always {
    std::coroutine_handle<> await_suspend(Frame frame) const noexcept { return frame.promise().caller; }
  };

  struct promise_type {
    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    ReturnToCaller final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { failure = std::current_exception(); }

    RoutineCursor* cursor = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr failure;
  };

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (frame_) frame_.destroy();
  }

  bool await_ready() const { return false; }
  std::coroutine_handle<> await_suspend(Frame caller) const {
    frame_.promise().cursor = caller.promise().cursor;
    frame_.promise().caller = caller;
    return frame_;
  }
  void await_resume() const {
    if (frame_.promise().failure) std::rethrow_exception(frame_.promise().failure);
  }

 private:
  friend class Scheduler;

  explicit Routine(Frame frame) : frame_(frame) {}

  Frame frame_;
};

struct [[nodiscard]] Suspension : std::suspend_always {
  void await_suspend(Routine::Frame frame) const { *frame.promise().cursor = {frame, wait}; }

  Wait wait;
};

inline Suspension NextFrame() { return {}; }
inline Suspension NextFixedStep() { return {{}, {ResumePoint::AfterFixedStep}}; }
inline Suspension EndOfFrame() { return {{}, {ResumePoint::EndOfFrame}}; }
inline Suspension WaitSeconds(float seconds) { return {{}, {ResumePoint::AfterUpdate, seconds}}; }
inline Suspension WaitUnscaled(float seconds) { return {{}, {ResumePoint::AfterUpdate, seconds, TimeMode::Unscaled}}; }

// Tests the condition at once and then every frame. Capture only `this`, references and plain values: GCC 12 destroys
// other captures of a lambda inside a co_await expression twice.
Routine WaitUntil(std::function<bool()> condition);
// Waits for that many seconds of the steady clock, which runs on while the window is away and the machine sleeps, so
// that a wait that a minimised window or a sleep outlasted ends in the first frame back, however few frames ran.
Routine WaitSteadySeconds(double seconds);

// Names a started routine or a delayed call. Stopping one that has ended, or an empty id, does nothing.
class TaskId {
 public:
  TaskId() = default;

  [[nodiscard]] bool IsRunning() const;
  void Stop() const;

 private:
  friend class Scheduler;

  explicit TaskId(TrackedId id) : id_(id) {}

  TrackedId id_;
};

}  // namespace plumfall
