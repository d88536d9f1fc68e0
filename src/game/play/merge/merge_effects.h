#pragma once
// The bursts of a merge board.

#include <vector>

#include "engine/render/effects/gradient.h"
#include "engine/scene/component.h"
#include "engine/scene/templates.h"

namespace plumfall {

class ParticleSystem;

// Colours the particle systems of one effect.
class ParticleChangeColor : public Component {
 public:
  // Gradient i goes to system i.
  void ChangeColorGradient(const std::vector<Gradient>& gradients);

  std::vector<Handle<ParticleSystem>> particles;
};

// Makes an effect, which plays at once and is removed two seconds later.
GameObject& PlayEffect(const Template& effect, GameObject* parent, Vec2 position, float scale = 1);

// Juice, a ring and sparkles, under a ParticleChangeColor. At scale 1 it suits a fruit of radius 0.6.
void BuildMergeEffect(GameObject& root);
void BuildBombEffect(GameObject& root);
void BuildWaterSplash(GameObject& root);

}  // namespace plumfall
