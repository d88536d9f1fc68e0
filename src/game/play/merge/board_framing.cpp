/*
 * Sizes the main camera by the tighter of the content's width and height, then centres the content
 * in the free band.
 */
#include "game/play/merge/board_framing.h"

#include "core/scene/camera_manager.h"
#include "engine/render/screen.h"
#include "game/play/boosters/booster_bar_layout.h"

namespace plumfall {

void BoardFraming::Apply() const {
  const Vec2 canvas = Screen::CanvasSize();
  const float below = bottomRoom.value_or(kBoosterBarHeights[BoosterBarIndex()] + kBoosterBarClearance);
  const float fitted = std::min(canvas.x / content.Width(), (canvas.y - topRoom - below) / content.Height());
  const float canvasPerUnit = fitted / zoomOut;
  Camera& camera = *CameraManager::Require().mainCamera;
  camera.SetOrthographicSize(canvas.y / 2 / canvasPerUnit);
  // With 215 above and 115 below, the camera rises by 50 canvas units, so the content sits that
  // much lower.
  camera.Object().SetPosition(content.Center() + Vec2{0, (topRoom - below) / 2 / canvasPerUnit});
}

}  // namespace plumfall
