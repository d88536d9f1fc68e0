#pragma once
// Plays an effect wherever the player presses.

#include "engine/scene/component.h"

namespace plumfall {

class ParticleSystem;

class TouchParticle : public Component {
 public:
  // Its object is moved to the press.
  Handle<ParticleSystem> clickParticle;

 private:
  void OnUpdate() override;
};

}  // namespace plumfall
