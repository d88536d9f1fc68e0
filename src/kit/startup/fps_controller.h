#pragma once
// Shows the smoothed frame time on screen. Its object must be under a canvas.

#include "engine/scene/component.h"

namespace plumfall {

class Text;

class FPSController : public Component {
 public:
  // The label's top left corner, as fractions of the screen from its top left.
  float xShow = 0;
  float yShow = 0.5f;

 private:
  void OnCreate() override;
  void OnUpdate() override;

  Handle<Text> label_;
  float deltaTime_ = 0;
};

}  // namespace plumfall
