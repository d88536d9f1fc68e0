#pragma once
// Bursts copies of an icon into a ring and flies them, one after another, to the counter that receives them.

#include <functional>
#include <vector>

#include "engine/scene/templates.h"
#include "engine/tween/tween.h"

namespace plumfall {

class ParticleSystem;

class ItemFlyUI : public Component {
 public:
  // Takes the icon's index and the number of icons.
  using Arrival = std::function<void(int, int)>;

  // Both give the seconds that the caller should wait before it goes on.
  float Animate(GameObject& target, int amount, Arrival complete = {});
  // Slower, so that each ticket can be counted.
  float AnimateTicket(GameObject& target, int amount, Arrival complete = {});

  // Builds one icon.
  Template icon;
  // Played on the target at each arrival. May be absent.
  Handle<ParticleSystem> fx;
  // Icons spread to between one and two times this far.
  float radius = 30;
  float spawnMoveTime = 0.1f;
  float delayTime = 0.1f;
  float flyTime = 1;

 private:
  struct Timing {
    float spread;
    float stagger;
    float halfPulse;
  };

  void OnDisable() override;
  float Burst(GameObject& target, int amount, Timing timing, const Arrival& complete);
  void Land(GameObject& target, float halfPulse);
  GameObject& GetImage();

  std::vector<Handle<GameObject>> listIcon_;
  Tween pulse_;
};

}  // namespace plumfall
