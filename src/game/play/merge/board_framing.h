#pragma once
// Keeps the board as large as it fits between the top bar and the booster bar, whatever the window or a banner leaves.

#include <optional>

#include "base/math.h"
#include "engine/scene/component.h"

namespace plumfall {

class BoardFraming : public Component {
 public:
  void Apply() const;

  // What must be seen of the world.
  Rect content;
  // Canvas units kept free above it.
  float topRoom = 215;
  // Canvas units kept free below it; unset, the booster bar's.
  std::optional<float> bottomRoom;
  // Above 1 the camera steps back.
  float zoomOut = 1;

 private:
  void OnLateUpdate() override { Apply(); }
};

}  // namespace plumfall
