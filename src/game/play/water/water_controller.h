#pragma once
// Moves the level at which the fruits float: a gentle bob, and a surge when one falls in.

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "game/play/merge/board_contacts.h"

namespace plumfall {

class BuoyancyEffector;

class WaterController final : public Component, public IWater {
 public:
  // Both do nothing during a surge.
  void WaterEffect() override;
  void StartLoopingEffect();

  Handle<BuoyancyEffector> buoyancyEffector;
  // The heights of the bob and of the surge above the level at rest.
  float idleEffect = 0;
  float effect = 0;
  float constSurfaceLevel = 0;

 private:
  void OnStart() override { StartLoopingEffect(); }
  void OnDisable() override { KillTweens(this); }
  [[nodiscard]] Tween MoveSurface(float rise, float seconds) const;

  Tween loopingTween_;
  bool isWaterEffectActive_ = false;
};

}  // namespace plumfall
