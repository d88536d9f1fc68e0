#pragma once
// Carries a score across the screen, and then removes itself.

#include "engine/scene/component.h"

namespace plumfall {

class Text;

class Butterfly : public Component {
 public:
  // The destination is an anchored position of this object. The callback replaces the listeners of onComplete.
  void SetDestination(Vec2 point, Action callback);

  Signal<> onComplete;
  // Canvas units a second.
  float speed = 10;
  // The figure, drawn facing right.
  Handle<GameObject> display;
  Handle<Text> scoreText;

 private:
  void OnUpdate() override;

  Vec2 destination_;
  bool isActive_ = false;
};

}  // namespace plumfall
