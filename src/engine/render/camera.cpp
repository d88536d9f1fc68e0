/*
 * Builds the maps from world and interface units to screen pixels, and inverts them for the way
 * back. The conversions go through SpaceToScreen, which takes the world's map from the camera
 * enabled last, or a default view without one. No map is stored, so a new window size or camera
 * position counts from the next call.
 */
#include "engine/render/camera.h"

#include "engine/render/screen.h"

namespace plumfall {
namespace {

constexpr float kSmallestSize = 0.001f;

AppStatic<std::vector<Handle<Camera>>> worldCameras;

Affine LookAt(Vec2 center, float pixelsPerUnit) {
  return Affine::From(Screen::PlayArea().Center() - center * pixelsPerUnit, 0, {pixelsPerUnit, pixelsPerUnit});
}

// With a screen 960 pixels high and a half height of 9.6, one unit takes 960 / 2 / 9.6 = 50
// pixels.
Affine WorldView(Vec2 center, float halfHeight) { return LookAt(center, Screen::Height() / 2 / halfHeight); }

}  // namespace

Camera* Camera::Main() { return worldCameras->empty() ? nullptr : worldCameras->back().Get(); }

float Camera::OrthographicSize() const {
  return space_ == Space::World ? orthographicSize_ : Screen::CanvasSize().y / 2;
}

// The floor keeps WorldView from dividing by zero.
void Camera::SetOrthographicSize(float halfHeight) { orthographicSize_ = std::max(kSmallestSize, halfHeight); }

Affine Camera::ToScreen() const {
  return space_ == Space::World ? WorldView(Object().Position(), orthographicSize_) : SpaceToScreen(Space::Interface);
}

void Camera::OnEnable() {
  if (space_ == Space::World) worldCameras->push_back(this);
}

// Erased wherever it stands in the list, so the camera enabled before it can take over again.
void Camera::OnDisable() { std::erase(*worldCameras, Handle<Camera>(this)); }

Affine SpaceToScreen(Space space) {
  if (space == Space::Interface) return LookAt({}, Screen::PixelsPerCanvasUnit());
  const Camera* camera = Camera::Main();
  return camera ? camera->ToScreen() : WorldView({}, Camera::kDefaultSize);
}

Rect VisibleRect(Space space) { return SpaceToScreen(space).Inverse().MapBounds({{}, Screen::Size()}); }

Rect BackdropRect(const Sprite& picture, Space space, Vec2 pivot) {
  Rect area = VisibleRect(space);
  if (picture.Side()) {
    const Rect play = SpaceToScreen(space).Inverse().MapBounds(Screen::PlayArea());
    area = {{play.min.x, area.min.y}, {play.max.x, area.max.y}};
  }
  const Vec2 size = picture.Size();
  if (size.x <= 0 || size.y <= 0) return area;
  // The larger ratio leaves no gap: a 100x100 picture over a 200x300 area is drawn at 300x300, and
  // a centred pivot cuts 50 off the left and the right.
  const Vec2 drawn = size * std::max(area.Width() / size.x, area.Height() / size.y);
  const Vec2 lowerLeft = area.At(pivot) - drawn * pivot;
  return {lowerLeft, lowerLeft + drawn};
}

Vec2 WorldToScreen(Vec2 point) { return SpaceToScreen(Space::World).MapPoint(point); }

Vec2 ScreenToWorld(Vec2 pixel) { return SpaceToScreen(Space::World).Inverse().MapPoint(pixel); }

Vec2 InterfaceToScreen(Vec2 point) { return SpaceToScreen(Space::Interface).MapPoint(point); }

Vec2 ScreenToInterface(Vec2 pixel) { return SpaceToScreen(Space::Interface).Inverse().MapPoint(pixel); }

}  // namespace plumfall
