#pragma once
// The queue that brings ad callbacks onto the main thread, at once or after a delay of the game's running time (the
// steady clock), so that a device clock set back holds no step back. It keeps running while the time scale is 0.

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "engine/scene/component.h"

namespace plumfall {

class TimeSource;

class AdCallbackQueue {
 public:
  explicit AdCallbackQueue(std::shared_ptr<const TimeSource> clock) : clock_(std::move(clock)) {}

  // Callable from any thread. Nothing is ever cancelled: guard an action that can outlive its object.
  void Enqueue(Action action, float delaySeconds = 0);

  // The ads' steady clock, in ms: the game's running time, which a device clock set back leaves alone.
  [[nodiscard]] int64_t NowMs() const;

  // Runs the due actions in their order, including those without a delay that are added meanwhile. An exception ends
  // the pass and leaves the rest for the next one.
  void Drain();

 private:
  struct AdsCBPro {
    Action cb;
    int64_t timeDelay = 0;  // ms
    int64_t tAddCb = 0;     // of NowMs()
  };

  [[nodiscard]] bool IsEmpty();
  // Removes the first due item at or after the index, which is left at that place.
  [[nodiscard]] std::optional<Action> TakeDue(size_t& index, int64_t now);

  std::shared_ptr<const TimeSource> clock_;
  std::mutex queueLock_;
  std::vector<AdsCBPro> executionQueue_;
};

// Drains the application's queue once a frame. It must be in the first scene.
class AdsProcessCB : public Component {
 public:
  // Throws when the component is not in the scene.
  [[nodiscard]] static AdsProcessCB& Instance();
  [[nodiscard]] static bool Exists();

  // For the main thread.
  static void Enqueue(Action action, float delaySeconds = 0);
  // For other threads: take it on the main thread and keep it. It stays safe to use after the application has quit.
  [[nodiscard]] static std::shared_ptr<AdCallbackQueue> Queue();

 private:
  void OnCreate() override;
  void OnUpdate() override;
};

}  // namespace plumfall
