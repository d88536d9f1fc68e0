/*
 * Sizes the main camera from a wanted world width and the screen's proportions, and repeats that
 * on a resize while the last fitted size is still in place.
 */
#include "core/scene/camera_manager.h"

#include "core/util/sdk_util.h"
#include "engine/render/screen.h"

namespace plumfall {
namespace {

// World units of half-height, which keep the top and bottom bars off the board.
constexpr float kTabletMargin = 2.5f;

}  // namespace

void CameraManager::SetView(const Rect& bounds, Vec2 offset) {
  mainCamera->Object().SetPosition(offset);
  FitWidth(bounds.Width());
}

Vec2 CameraManager::GetSizeOrthor() const {
  const float height = 2 * mainCamera->OrthographicSize();
  return {height * Screen::Width() / Screen::Height(), height};
}

void CameraManager::OnCreate() {
  Singleton::OnCreate();
  Screen::Resized().Connect(this, [this] {
    // The fit is empty until the first SetView, so an earlier resize changes nothing.
    if (fit_ && fit_->orthographicSize == mainCamera->OrthographicSize()) FitWidth(fit_->width);
  });
}

void CameraManager::FitWidth(float width) {
  // The orthographic size is half the visible height: a width of 9 on a 900 by 1600 screen gives 9
  // * 1600 / 900 / 2 = 8.
  const float halfHeight = width * Screen::Height() / Screen::Width() / 2;
  mainCamera->SetOrthographicSize(halfHeight + (SdkUtil::isiPad() ? kTabletMargin : 0));
  // The size is read back from the camera, so the exact comparison on resize holds whatever the
  // setter stored.
  fit_ = {width, mainCamera->OrthographicSize()};
}

void BuildCameraManager(GameObject& root) {
  auto& manager = root.Add<CameraManager>();
  manager.mainCamera = root.AddChild("mainCamera").Add<Camera>(Space::World);
  manager.uiCamera = root.AddChild("uiCamera").Add<Camera>(Space::Interface);
}

}  // namespace plumfall
