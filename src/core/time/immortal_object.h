#pragma once
// Countdowns, and the host that ticks them in every scene. Callers get one from Helper::CreateCounter.

#include <memory>
#include <vector>

#include "core/singleton.h"

namespace plumfall {

// Counts scaled seconds down and calls its action once. Afterwards it is handed out again, so let go of it then.
class Counter : public Tracked {
 public:
  Counter(float duration, Action complete) { Setup(duration, std::move(complete)); }

  // A duration of 0 or less completes on the next tick.
  void Setup(float duration, Action complete);
  void UpdateCounter(float delta);
  // Ends it without calling the action.
  void Cancel();

  bool IsActive = false;
  // Seconds left.
  float Timer = 0;
  bool IsPause = false;
  Action OnComplete;
};

class ImmortalObject : public MasterSingleton<ImmortalObject> {
 public:
  // The host, made at first use.
  static ImmortalObject& FindOrCreate();

  // The first idle counter, or a new one.
  Counter& GetCounter(float duration, Action complete);
  Counter& AddCounter(std::unique_ptr<Counter> counter);

  // Each frame, after the counters, with the frame's length.
  Signal<float> Updated;

 private:
  void OnCreate() override;
  void OnUpdate() override;

  std::vector<std::unique_ptr<Counter>> counters_;
};

}  // namespace plumfall
