#include "engine/render/screen.h"

#include "base/app_static.h"

namespace plumfall {
namespace {

struct ScreenState {
  Vec2 size{540, 960};
  Signal<> resized;
};

AppStatic<ScreenState> screen;

}  // namespace

Vec2 Screen::Size() { return screen->size; }

void Screen::SetSize(Vec2 pixels) {
  const Vec2 size{std::max(std::round(pixels.x), 1.0f), std::max(std::round(pixels.y), 1.0f)};
  if (size == screen->size) return;
  screen->size = size;
  screen->resized.Emit();
}

Signal<>& Screen::Resized() { return screen->resized; }

Rect Screen::PlayArea() {
  const Vec2 size = Size();
  return Rect::Around(size / 2, {std::min(size.x, size.y * kWidestAspect), size.y});
}

}  // namespace plumfall
