/*
 * Picks the concrete class behind each of Display's two factories and wraps two desktop services
 * of SDL. The headless display keeps one fixed size and hands that size to Screen.
 */
#include "engine/render/display.h"

#include "engine/assets/sdl_pointer.h"
#include "engine/render/device/window_display.h"
#include "engine/render/screen.h"

namespace plumfall {
namespace {

class HeadlessDisplay : public Display {
 public:
  explicit HeadlessDisplay(Vec2 pixels) : pixels_(pixels) { Screen::SetSize(pixels_); }

  [[nodiscard]] Vec2 PixelSize() const override { return pixels_; }
  [[nodiscard]] std::vector<DisplayEvent> PollEvents() override {
    // Screen's size is shared, so each poll puts this display's own back.
    Screen::SetSize(pixels_);
    return {};
  }
  void WaitForEvents(float /*seconds*/) override {}
  void Present() override {}

 private:
  Vec2 pixels_;
};

}  // namespace

std::unique_ptr<Display> Display::OpenWindow(const WindowOptions& options) {
  return std::make_unique<WindowDisplay>(options);
}

std::unique_ptr<Display> Display::OpenHeadless(Vec2 pixels) { return std::make_unique<HeadlessDisplay>(pixels); }

bool OpenInBrowser(const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }

std::optional<std::string> UserDataFolder(const std::string& application) {
  // SDL allocates this string and leaves it to the caller to free. The return below copies it
  // before the pointer lets go.
  const SdlPointer<char, SDL_free> folder(SDL_GetPrefPath("", application.c_str()));
  if (!folder) return std::nullopt;
  return folder.get();
}

}  // namespace plumfall
