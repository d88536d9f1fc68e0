#pragma once
// Keeps the water and the fixed items in their places in the box while it is shaken.

#include "engine/scene/component.h"

namespace plumfall {

class BoxFittings final : public Component {
 public:
  Handle<GameObject> wallObject;
  Handle<GameObject> itemContainer;

 private:
  void OnLateUpdate() override;

  // Of the walls, a frame ago.
  Vec2 position_;
  float rotation_ = 0;
};

}  // namespace plumfall
