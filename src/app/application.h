#pragma once
// One run of the game, from opening its data folder to quitting. A process can hold one at a time, and many in turn.

#include <memory>
#include <optional>

#include "app/options.h"
#include "engine/render/display_event.h"

namespace plumfall {

class VirtualClock;

// In a window the stand-ins answer from other threads, as a phone's services do; under the harness, at fixed frames.
enum class RunMode { Window, Harness };

class Application {
 public:
  // Reads the settings and opens the data folder, or throws a StartupError. With a virtual clock the run is the
  // harness's: silent, repeatable, and opening no links.
  explicit Application(const Options& options, std::shared_ptr<VirtualClock> virtualClock = nullptr);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // Puts the game together and loads the first scene. Until then settings and preferences may still be changed.
  void Start();

  void Receive(const DisplayEvent& event);
  // A frame long after the last one, with no notice between, follows a sleep of the machine: the game first hears the
  // window go away and come back, as after a minimised window.
  void RunFrame(float realSeconds);

  [[nodiscard]] bool IsMinimized() const;
  [[nodiscard]] bool WantsToQuit() const;

 private:
  // A member, so that class-wide state also goes when the constructor throws.
  struct StateScope {
    ~StateScope();
  };

  StateScope state_;
  RunMode mode_;
  // On the steady clock: the last frame's start, or the window's last going away or coming back.
  std::optional<double> lastSeenSeconds_;
};

}  // namespace plumfall
