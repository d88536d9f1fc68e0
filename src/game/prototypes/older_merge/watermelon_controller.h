#pragma once
// Counts a watermelon for each object made with it, with a burst, and removes the object a little later.

#include "engine/scene/templates.h"

namespace plumfall::older_merge {

class WatermelonController final : public Component {
 public:
  float destroyTime = 0;
  // The stored count, as this one left it.
  int currentWatermelonCount = 0;
  Template watermelonParticle;

 private:
  void OnStart() override;
};

}  // namespace plumfall::older_merge
