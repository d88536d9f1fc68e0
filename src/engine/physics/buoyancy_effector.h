#pragma once
// Water: floats and slows the dynamic bodies inside the trigger collider of its object.

#include "engine/scene/component.h"

namespace plumfall {

class BuoyancyEffector final : public Component {
 public:
  // The height of the surface in the object's own space. It may move at any time.
  float surfaceLevel = 0;
  // Mass per unit of area: a body floats when its mass is less than this times its area.
  float density = 2;
  // Per second, on a body that is wholly under.
  float linearDrag = 3;
  float angularDrag = 1;

 private:
  void OnFixedUpdate() override;
  void CloneOnto(GameObject& copy) const override { copy.Add<BuoyancyEffector>(*this); }
};

}  // namespace plumfall
