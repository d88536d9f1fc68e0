#pragma once
// Where the game is shown and where its input comes from: a window, or nothing at all.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/picture.h"
#include "engine/render/display_event.h"

namespace plumfall {

struct WindowOptions {
  std::string title;
  // In the desktop's units. Without one, 540 by 960, or smaller where the desktop is.
  std::optional<Vec2> size;
  // A sprite's name, or empty.
  std::string icon;
  // Off, Present returns as soon as the frame is drawn: for measuring.
  bool paced = true;
};

// A display may outlive a run of the application. Opening one sets Screen's size; so does every PollEvents.
class Display {
 public:
  // Throws a std::runtime_error with one line for the user when there is no display.
  [[nodiscard]] static std::unique_ptr<Display> OpenWindow(const WindowOptions& options);
  // Has no events and draws nothing. CaptureScreen shows what a window would.
  [[nodiscard]] static std::unique_ptr<Display> OpenHeadless(Vec2 pixels);

  virtual ~Display() = default;

  [[nodiscard]] virtual Vec2 PixelSize() const = 0;
  [[nodiscard]] virtual std::vector<DisplayEvent> PollEvents() = 0;
  // Sleeps until there is an event to poll or the time is up: for a minimised window.
  virtual void WaitForEvents(float seconds) = 0;
  // Draws the stage and shows it, keeping to Time::TargetFrameRate.
  virtual void Present() = 0;
};

// Hands an address to the desktop's browser. The caller checks its scheme.
bool OpenInBrowser(const std::string& url);

// The user's data folder for that application, made if need be, with a closing slash.
[[nodiscard]] std::optional<std::string> UserDataFolder(const std::string& application);

}  // namespace plumfall
