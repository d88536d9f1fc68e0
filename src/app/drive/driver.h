#pragma once
// The harness: plays the whole game without a window, on virtual time, through real pointer events.
// Queries are those of interface_probe.h; positions are canvas units from the top left.

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/options.h"
#include "base/signal.h"
#include "engine/render/display_event.h"
#include "platform/clock.h"

namespace plumfall {

class Application;
class Display;
class GameObject;

// The game is not in a state that lets the step be taken.
class DriveError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Driver {
 public:
  static constexpr float kPatienceSeconds = 30;

  explicit Driver(Options runOptions = {});
  ~Driver();

  // Starts the game; no frame has run yet when it returns.
  void Launch();
  void Quit();
  void Restart();
  [[nodiscard]] bool IsRunning() const { return application_ != nullptr; }

  void RunFrame();
  void Wait(float seconds);
  // Runs frames until the condition holds, and says whether it did in time.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float seconds = kPatienceSeconds);
  // The same at no more than the real pace, for conditions that wait on a socket or another thread.
  [[nodiscard]] bool RunInRealTimeUntil(const std::function<bool()>& condition, float seconds = kPatienceSeconds);
  GameObject& Await(std::string_view query, float seconds = kPatienceSeconds);
  void AwaitGone(std::string_view query, float seconds = kPatienceSeconds);

  [[nodiscard]] bool IsVisible(std::string_view query) const;
  [[nodiscard]] bool CanTap(std::string_view query) const;
  [[nodiscard]] std::string TextOf(std::string_view query) const;

  // Fails at once on a missing or covered object.
  void Tap(std::string_view query);
  // Waits until the object is uncovered and stands still.
  void TapWhenReady(std::string_view query, float seconds = kPatienceSeconds);
  void TapAt(Vec2 position);
  void TapWorld(Vec2 worldPoint);
  void Drag(Vec2 from, Vec2 to, float seconds = 0.25f);
  void Type(std::string_view text);
  // These two each run one frame.
  void Pointer(PointerAction action, Vec2 position);
  void Send(const DisplayEvent& event);
  // The window goes away while `seconds` pass on the wall and steady clocks with no frame, and is restored for one
  // frame.
  void MinimizeFor(double seconds);
  // The machine sleeps: `seconds` pass on the wall and steady clocks with no frame and no notice, then one frame runs.
  void SleepFor(double seconds);

  [[nodiscard]] static Vec2 PositionOfWorld(Vec2 worldPoint);
  // Throws when the file cannot be written.
  void Shot(const std::string& path) const;

  // Lasts across restarts.
  [[nodiscard]] VirtualClock& WallClock() const { return *clock_; }

  // Read at each launch.
  Options options;
  // Runs at each launch, once settings and preferences are open and before the game is put together.
  Action beforeStart;
  // Runs at each launch, once the stand-ins and the first scene exist and before the first frame.
  Action afterStart;

 private:
  std::shared_ptr<VirtualClock> clock_ = std::make_shared<VirtualClock>();
  std::unique_ptr<Display> display_;
  std::unique_ptr<Application> application_;
  uint64_t launches_ = 0;
};

}  // namespace plumfall
