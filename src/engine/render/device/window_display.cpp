/*
 * Opens a window with an SDL renderer, turns SDL's events into the engine's own and presents the
 * frames. The video system has to run before the window is made, and the window before its
 * renderer; a failure in any of them throws. Polling also passes the current pixel size on to
 * Screen. When paced, presenting uses the monitor's refresh and then sleeps until the frame is
 * due, if a target rate is set.
 */
#include "engine/render/device/window_display.h"

#include <stdexcept>
#include <thread>

#include "base/format.h"
#include "engine/assets/sprite_source.h"
#include "engine/render/screen.h"
#include "engine/scene/time.h"

namespace plumfall {
namespace {

constexpr Vec2 kPreferredSize{540, 960};
constexpr int kSmallestWidth = 180;
constexpr int kSmallestHeight = 320;
// Leaves room for the title bar.
constexpr float kMostOfDesktop = 0.94f;
constexpr float kIconPixels = 64;

// Two codes may share a key: the keypad's Enter counts as Enter, and the back button of a phone as
// Escape. A key that is not listed yields no KeyEvent; typed characters arrive as text events.
constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},
    {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},
    {SDLK_ESCAPE, Key::Escape},
    {SDLK_AC_BACK, Key::Escape},
    {SDLK_TAB, Key::Tab},
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},
    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
};

[[noreturn]] void ThrowNoWindow(std::string_view reason) {
  throw std::runtime_error(Format("Cannot open a window: {}", reason));
}

Vec2 DefaultSize() {
  SDL_Rect desktop;
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return kPreferredSize;
  // This shrinks the window but does not enlarge it. A usable height of 768 gives 768 * 0.94 / 960
  // = 0.752, and so a window of 406 by 721 once the fractions are cut.
  return kPreferredSize * std::min(1.0f, desktop.h * kMostOfDesktop / kPreferredSize.y);
}

SDL_Window* CreateWindow(const WindowOptions& options) {
  const Vec2 size = options.size.value_or(DefaultSize());
  // Hidden until it has its renderer, which may have to make the window anew.
  SDL_Window* window =
      SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.x),
                       static_cast<int>(size.y), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
  if (!window) ThrowNoWindow(SDL_GetError());
  return window;
}

SDL_Renderer* CreateOutput(SDL_Window* window, bool paced) {
  SDL_Renderer* output = SDL_CreateRenderer(window, -1, paced ? SDL_RENDERER_PRESENTVSYNC : 0);
  if (!output) ThrowNoWindow(SDL_GetError());
  return output;
}

void SetIcon(SDL_Window* window, const Sprite& icon) {
  if (!icon) return;
  // The scale makes the icon 64 pixels wide: a sprite with a width of 128 is rasterised at 0.5.
  const SpritePixels pixels = icon.Source()->Rasterize(kIconPixels / icon.Size().x);
  // SDL copies the surface, so the pixels may go when this function ends.
  SDL_SetWindowIcon(window, ViewAsSurface(pixels.picture).get());
}

}  // namespace

WindowDisplay::VideoSystem::VideoSystem() {
  // Hints are set before the video system starts, because SDL reads some of them just then. The
  // click-through one lets the click that focuses the window count as a press too.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // Left to itself, SDL falls back on a driver that shows nothing, and the game would run unseen.
  const bool driverWasChosen = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
#ifdef __linux__
  // Merely trying Wayland where there is none prints a confusing line of its own.
  if (!driverWasChosen && !SDL_getenv("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
#endif
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) ThrowNoWindow(Format("there is no display ({})", SDL_GetError()));
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  // A driver picked through SDL's hint or environment variable is accepted, even one that shows
  // nothing. The x11 hint set above does not count as a choice, since driverWasChosen was read
  // before it.
  if (driverWasChosen || (driver != "offscreen" && driver != "dummy")) return;
  // The destructor does not run when a constructor throws, so the subsystem is shut down here.
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  ThrowNoWindow("there is no display");
}

WindowDisplay::VideoSystem::~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

WindowDisplay::WindowDisplay(const WindowOptions& options)
    : window_(CreateWindow(options)),
      output_(CreateOutput(window_.get(), options.paced)),
      device_(*output_),
      renderer_(device_, Pace::Live),
      paced_(options.paced) {
  SDL_SetWindowMinimumSize(window_.get(), kSmallestWidth, kSmallestHeight);
  SetIcon(window_.get(), Sprite(options.icon));
  SDL_ShowWindow(window_.get());
  Screen::SetSize(WindowDisplay::PixelSize());
}

Vec2 WindowDisplay::PixelSize() const {
  int width = 0;
  int height = 0;
  // On a high-density display this is larger than the window's own size, which SDL measures in
  // other units.
  SDL_GetRendererOutputSize(output_.get(), &width, &height);
  return {static_cast<float>(width), static_cast<float>(height)};
}

std::vector<DisplayEvent> WindowDisplay::PollEvents() {
  std::vector<DisplayEvent> events;
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (std::optional<DisplayEvent> translated = Translate(event)) events.push_back(std::move(*translated));
  }
  // Done even when no event came, so Screen is up to date before the caller handles the events.
  Screen::SetSize(PixelSize());
  return events;
}

// With a null event, SDL leaves what it finds in the queue for the next PollEvents.
void WindowDisplay::WaitForEvents(float seconds) { SDL_WaitEventTimeout(nullptr, static_cast<int>(seconds * 1000)); }

void WindowDisplay::Present() {
  renderer_.DrawFrame();
  SDL_RenderPresent(output_.get());
  if (paced_) KeepPace();
}

std::optional<DisplayEvent> WindowDisplay::Translate(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      return PointerEvent{event.type == SDL_MOUSEBUTTONDOWN ? PointerAction::Down : PointerAction::Up,
                          ToScreen(event.button.x, event.button.y)};
    case SDL_MOUSEMOTION:
      return PointerEvent{PointerAction::Move, ToScreen(event.motion.x, event.motion.y)};
    case SDL_MOUSEWHEEL:
      return WheelEvent{ToScreen(event.wheel.mouseX, event.wheel.mouseY), {event.wheel.preciseX, event.wheel.preciseY}};
    case SDL_TEXTINPUT:
      return TextEvent{event.text.text};
    case SDL_KEYDOWN:
      for (const auto& [code, key] : kKeys) {
        if (code == event.key.keysym.sym) return KeyEvent{key};
      }
      return std::nullopt;
    case SDL_WINDOWEVENT:
      return Translate(event.window);
    case SDL_QUIT:
      return QuitEvent{};
    default:
      return std::nullopt;
  }
}

std::optional<DisplayEvent> WindowDisplay::Translate(const SDL_WindowEvent& event) {
  if (event.event == SDL_WINDOWEVENT_SIZE_CHANGED) return ResizeEvent{PixelSize()};
  const bool wentAway = event.event == SDL_WINDOWEVENT_MINIMIZED;
  const bool cameBack = event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_MAXIMIZED;
  // Only a change of state is reported. While minimized, being restored or maximized ends it;
  // otherwise a restore, such as one from the maximized state, yields no event.
  if (!(minimized_ ? cameBack : wentAway)) return std::nullopt;
  minimized_ = wentAway;
  return MinimizeEvent{minimized_};
}

Vec2 WindowDisplay::ToScreen(int x, int y) const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_.get(), &width, &height);
  // Turns window units from the top left into pixels from the bottom left, aiming at the middle of
  // the unit. In a 540x960 window with 1080x1920 pixels, (0, 0) becomes (1, 1919). The lower limit
  // of 1 prevents a division by zero.
  return PixelSize() * Vec2{(x + 0.5f) / std::max(width, 1), 1 - (y + 0.5f) / std::max(height, 1)};
}

// Where the monitor's refresh already holds the frame this long, there is nothing left to wait for.
void WindowDisplay::KeepPace() {
  // Zero or less means no limit, and must not reach the division below.
  if (Time::TargetFrameRate() <= 0) return;
  const auto frameLength = std::chrono::nanoseconds(std::chrono::seconds(1)) / Time::TargetFrameRate();
  // Counting from the last due time keeps small delays from adding up. With 20 ms frames and a
  // last due time of 100, a frame ready at 110 waits until 120. One ready at 130 goes on at once
  // and the count restarts there, so lost time is not made up by a burst of frames.
  frameDue_ = std::max(frameDue_ + frameLength, std::chrono::steady_clock::now());
  std::this_thread::sleep_until(frameDue_);
}

}  // namespace plumfall
