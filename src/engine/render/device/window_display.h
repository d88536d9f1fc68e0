/*
 * Owns an SDL window with its renderer and turns SDL's events into DisplayEvents through the
 * private Translate overloads. The members are built from top to bottom and torn down in reverse,
 * so their order is part of the design.
 */
#pragma once
// The display as a resizable desktop window.

#include <chrono>

#include "engine/assets/sdl_pointer.h"
#include "engine/render/device/sdl_device.h"
#include "engine/render/display.h"
#include "engine/render/renderer.h"

namespace plumfall {

class WindowDisplay : public Display {
 public:
  explicit WindowDisplay(const WindowOptions& options);

  [[nodiscard]] Vec2 PixelSize() const override;
  [[nodiscard]] std::vector<DisplayEvent> PollEvents() override;
  void WaitForEvents(float seconds) override;
  void Present() override;

 private:
  struct VideoSystem {
    VideoSystem();
    ~VideoSystem();
  };

  [[nodiscard]] std::optional<DisplayEvent> Translate(const SDL_Event& event);
  [[nodiscard]] std::optional<DisplayEvent> Translate(const SDL_WindowEvent& event);
  [[nodiscard]] Vec2 ToScreen(int x, int y) const;
  void KeepPace();

  // First, so that it is set up before everything below and torn down after it.
  VideoSystem video_;
  SdlPointer<SDL_Window, SDL_DestroyWindow> window_;
  // Below the window, so that it is destroyed before the window it draws to.
  SdlPointer<SDL_Renderer, SDL_DestroyRenderer> output_;
  SdlDevice device_;
  Renderer renderer_;
  bool paced_;
  bool minimized_ = false;
  std::chrono::steady_clock::time_point frameDue_;
};

}  // namespace plumfall
