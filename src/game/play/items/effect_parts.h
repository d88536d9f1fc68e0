#pragma once
// Small components that colour or animate effects in the world.

#include <vector>

#include "base/color.h"
#include "engine/scene/component.h"
#include "game/data/item_objects.h"

namespace plumfall {

class LineRenderer;
class ParticleSystem;

// An explosion in the colours of the fruit that it destroys.
class FxBomb final : public Component {
 public:
  // White for a type without a definition.
  [[nodiscard]] static ParticleColor GetDevozColor(DevozType type);
  // Colours the explosion and sets it off.
  void ChangeParticleSystemColor(DevozType type) const;

  Handle<ParticleSystem> particleSystemMain;
  std::vector<Handle<ParticleSystem>> particleSystemsColor;
};

// A single colour holds from end to end, and a mode that picks at random gives white.
[[nodiscard]] Gradient ConvertToGradient(const ParticleColor& color);

class SetFxColor final : public Component {
 public:
  // The colour that the particles are born with.
  void SetColor(Color color) const;

  std::vector<Handle<ParticleSystem>> particleSystems;
};

// Runs a line's dashes along it.
class LineTiling final : public Component {
 public:
  Handle<LineRenderer> lineRenderer;
  // Dashes a second.
  float speed = 5;

 private:
  void OnUpdate() override;
};

// A meter whose second bar trails the first. It hides itself a while after its last change.
class SpriteBar final : public Component {
 public:
  // Full and hidden.
  void Initialize();
  void UpdateBar(float normalizeAmount);
  void Deactive() const { Object().SetActive(false); }

  Handle<GameObject> fillbar;
  // May be absent.
  Handle<GameObject> shrinkBar;
  // Seconds before the second bar follows.
  float shrinkTime = 0;
  bool scaleY = false;

 private:
  void OnUpdate() override;
  void Fill(float amount) const;

  float shrinkTimer_ = 0;
  float deactiveTimer_ = 0;
};

}  // namespace plumfall
