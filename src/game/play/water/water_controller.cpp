/*
 * Animates the buoyancy surface between two states, an endless bob and a short surge that replaces
 * it and then starts it again. The flag keeps the two from running together.
 */
#include "game/play/water/water_controller.h"

#include "engine/physics/buoyancy_effector.h"
#include "engine/tween/tweens.h"

namespace plumfall {
namespace {

constexpr float kBobSeconds = 1;
constexpr float kSurgeSeconds = 0.1f;

}  // namespace

void WaterController::StartLoopingEffect() {
  if (isWaterEffectActive_) return;
  loopingTween_.Kill();
  // MoveSurface starts from the current level, and the yoyo swings back to that start. Without
  // this reset, a bob cut off halfway would shift the whole swing.
  buoyancyEffector->surfaceLevel = constSurfaceLevel;
  loopingTween_ =
      MoveSurface(idleEffect, kBobSeconds).SetEase(Ease::InOutSine).SetLoops(kLoopForever, LoopType::Yoyo).SetId(this);
}

void WaterController::WaterEffect() {
  // Sets the flag and tests its old value in one step, so a second splash during a surge changes
  // nothing.
  if (std::exchange(isWaterEffectActive_, true)) return;
  loopingTween_.Kill();
  buoyancyEffector->surfaceLevel = constSurfaceLevel;
  MakeSequence(this)
      .Append(MoveSurface(effect, kSurgeSeconds))
      .Append(MoveSurface(0, kSurgeSeconds))
      .OnComplete(this, [this] {
        // Has to come before the restart, which returns at once while the flag is set.
        isWaterEffectActive_ = false;
        StartLoopingEffect();
      });
}

Tween WaterController::MoveSurface(float rise, float seconds) const {
  return TweenField(buoyancyEffector.Get(), buoyancyEffector->surfaceLevel, constSurfaceLevel + rise, seconds);
}

}  // namespace plumfall
