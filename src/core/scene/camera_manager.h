#pragma once
// Holds the two cameras, and fits the main one to the play area when a mode starts.

#include <optional>

#include "core/singleton.h"
#include "engine/render/camera.h"

namespace plumfall {

class CameraManager : public Singleton<CameraManager> {
 public:
  // Moves the camera to `offset` and makes the width of the bounds fill the screen, with more room on a tablet. Only
  // that width counts. The fit is kept when the window is resized, until somebody else sizes the camera.
  void SetView(const Rect& bounds, Vec2 offset = {});
  // What the screen shows of the world.
  [[nodiscard]] Vec2 GetSizeOrthor() const;

  Handle<Camera> mainCamera;
  Handle<Camera> uiCamera;

 private:
  struct Fit {
    float width;
    float orthographicSize;
  };

  void OnCreate() override;
  void FitWidth(float width);

  std::optional<Fit> fit_;
};

// The manager with a world camera and an interface camera as its children.
void BuildCameraManager(GameObject& root);

}  // namespace plumfall
