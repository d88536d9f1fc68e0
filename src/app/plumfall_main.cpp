// The game in a window.

#include "app/application.h"
#include "engine/render/display.h"
#include "platform/clock.h"

namespace plumfall {
namespace {

constexpr float kMinimizedNapSeconds = 1;

void Play(const Options& options) {
  // The window opens only once the data folder is ours, and closes only after the game has saved.
  std::unique_ptr<Display> window;
  Application application(options);
  window = Display::OpenWindow({.title = "Plumfall", .size = options.size, .icon = "brand/icon"});
  application.Start();

  double lastFrame = Clock().MonotonicSeconds();
  while (!application.WantsToQuit()) {
    for (const DisplayEvent& event : window->PollEvents()) application.Receive(event);
    if (application.IsMinimized()) {
      window->WaitForEvents(kMinimizedNapSeconds);
      lastFrame = Clock().MonotonicSeconds();
      continue;
    }

    const double now = Clock().MonotonicSeconds();
    application.RunFrame(static_cast<float>(now - lastFrame));
    lastFrame = now;
    window->Present();
  }
}

}  // namespace
}  // namespace plumfall

int main(int argc, char** argv) {
  return plumfall::RunProgram(argc, argv, {"plumfall", "Plumfall, a fruit-merging puzzle game."}, plumfall::Play);
}
