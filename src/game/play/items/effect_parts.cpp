/*
 * Colours particle effects after a fruit, runs the dashes of a line and drives a two-part meter.
 * The explosion's gradients are written before its main system is started. UpdateBar wakes the
 * meter and restarts two countdowns, which OnUpdate runs down frame by frame.
 */
#include "game/play/items/effect_parts.h"

#include "engine/render/effects/line_renderer.h"
#include "engine/render/effects/particle_system.h"

namespace plumfall {
namespace {

constexpr float kBarShownSeconds = 3;
constexpr float kTrailSharePerFrame = 0.1f;

}  // namespace

ParticleColor FxBomb::GetDevozColor(DevozType type) {
  if (const DevozItemObjectSO* fruit = ItemObjectContainerSO::Fruits().GetDevoz(type)) return fruit->bombColor;
  ParticleColor white;
  white.colorMax = kWhite;
  return white;
}

void FxBomb::ChangeParticleSystemColor(DevozType type) const {
  const ParticleColor color = GetDevozColor(type);
  // The last stop has alpha 0, so the particles have faded out by the end of their life.
  const Gradient overLifetime{color.At(0, 0), color.At(0.5f, 1), color.At(1, 1).WithAlpha(0)};
  for (const Handle<ParticleSystem>& system : particleSystemsColor) system->settings.colorOverLifetime = overLifetime;
  particleSystemMain->Play();
}

Gradient ConvertToGradient(const ParticleColor& color) {
  if (color.mode == ParticleColor::Mode::Color) return {color.colorMax, color.colorMax};
  return color.mode == ParticleColor::Mode::Gradient ? color.gradientMax : Gradient();
}

void SetFxColor::SetColor(Color color) const {
  for (const Handle<ParticleSystem>& system : particleSystems) system->settings.palette = {color};
}

void LineTiling::OnUpdate() {
  // With dashes of 3 and gaps of 1 the period is 4, and the pattern looks the same after each
  // period, so the offset can wrap there. A period of 0 would turn the fmod into NaN.
  const float period = lineRenderer->dashLength + lineRenderer->gapLength;
  if (period <= 0) return;
  lineRenderer->dashOffset = std::fmod(lineRenderer->dashOffset + speed * period * Time::Delta(), period);
}

void SpriteBar::Initialize() {
  Fill(1);
  Deactive();
}

void SpriteBar::UpdateBar(float normalizeAmount) {
  Object().SetActive(true);
  Fill(std::max(normalizeAmount, 0.0f));
  shrinkTimer_ = shrinkTime;
  deactiveTimer_ = kBarShownSeconds;
}

void SpriteBar::Fill(float amount) const {
  fillbar->SetLocalScale({amount, scaleY ? amount : fillbar->LocalScale().y});
}

void SpriteBar::OnUpdate() {
  if (deactiveTimer_ > 0) {
    deactiveTimer_ -= Time::Delta();
    if (deactiveTimer_ <= 0) Deactive();
  }
  if (!shrinkBar) return;
  if (shrinkTimer_ > 0) {
    shrinkTimer_ -= Time::Delta();
    return;
  }
  const Vec2 scale = shrinkBar->LocalScale();
  // Closes a tenth of the remaining gap: from 1 towards 0.5 it goes to 0.95, then 0.905.
  shrinkBar->SetLocalScale({Lerp(scale.x, fillbar->LocalScale().x, kTrailSharePerFrame), scale.y});
}

}  // namespace plumfall
