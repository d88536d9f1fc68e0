/*
 * Holds the window's size and foot reserve, signals when either changes, and works out the play
 * area from both.
 */
#include "engine/render/screen.h"

#include "base/app_static.h"

namespace plumfall {
namespace {

struct ScreenState {
  Vec2 size{540, 960};
  float footReserve = 0;
  Signal<> resized;
};

AppStatic<ScreenState> screen;

}  // namespace

Vec2 Screen::Size() { return screen->size; }

void Screen::SetSize(Vec2 pixels) {
  // At least 1 by 1, so that CanvasSize never divides by a width of zero.
  const Vec2 size{std::max(std::round(pixels.x), 1.0f), std::max(std::round(pixels.y), 1.0f)};
  if (size == screen->size) return;
  screen->size = size;
  screen->resized.Emit();
}

Signal<>& Screen::Resized() { return screen->resized; }

void Screen::SetFootReserve(float canvasUnits) {
  if (std::exchange(screen->footReserve, canvasUnits) != canvasUnits) screen->resized.Emit();
}

float Screen::FootReserve() { return screen->footReserve; }

Rect Screen::PlayArea() {
  const Vec2 size = Size();
  const float footPerWidth = FootReserve() / kCanvasWidth;
  // Solves width = 3/4 * (height - width * footPerWidth). A window of 1000 by 1000 with a reserve
  // of 360 units gives 750 / 1.25 = 600, above a foot of 200.
  const float width = std::min(size.x, size.y * kWidestAspect / (1 + footPerWidth * kWidestAspect));
  return {{(size.x - width) / 2, width * footPerWidth}, {(size.x + width) / 2, size.y}};
}

}  // namespace plumfall
