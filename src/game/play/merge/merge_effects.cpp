/*
 * Describes particle effects as building functions and plays them from templates. A builder adds
 * one child per particle system; PlayEffect makes the object, places and scales it, and sets its
 * removal. Recolouring comes after that, through the ParticleChangeColor that BuildMergeEffect
 * leaves on the root.
 */
#include "game/play/merge/merge_effects.h"

#include "engine/render/effects/particle_presets.h"
#include "engine/tween/tween.h"
#include "game/play/merge/draw_order.h"

namespace plumfall {
namespace {

constexpr float kEffectSeconds = 2;

ParticleSystem& AddSystem(GameObject& root, std::string name, ParticleSettings settings) {
  // Each system gets the common effect order; a caller that wants another sets it on the returned
  // reference.
  auto& system = root.AddChild(std::move(name)).Add<ParticleSystem>(std::move(settings));
  system.sortingOrder = draw_order::kEffect;
  return system;
}

// One picture that swells and fades.
ParticleSettings Flash(std::string_view picture, float size, float endScale, float seconds) {
  // One particle without speed; equal ends of the lifetime and size ranges fix both, while the
  // rotation is left to vary.
  return {.sprite = Sprite(picture),
          .burst = 1,
          .speed = {},
          .lifetime = {seconds, seconds},
          .size = {size, size},
          .endScale = endScale,
          .rotation = {0, 360},
          .colorOverLifetime = Gradient::FadeOut(kWhite, 0.4f)};
}

}  // namespace

void ParticleChangeColor::ChangeColorGradient(const std::vector<Gradient>& gradients) {
  // The shorter list decides: with two gradients for three systems, the third keeps its colours.
  for (size_t i = 0; i < std::min(particles.size(), gradients.size()); ++i) {
    particles[i]->settings.colorOverLifetime = gradients[i];
  }
}

GameObject& PlayEffect(const Template& effect, GameObject* parent, Vec2 position, float scale) {
  GameObject& object = Instantiate(effect, parent, "effect");
  object.SetPosition(position);
  object.SetLocalScale(scale);
  // Unscaled time, so a paused or slowed game does not put off the removal.
  DelayedCall(&object, kEffectSeconds, TimeMode::Unscaled, [&object] { object.Destroy(); });
  return object;
}

void BuildMergeEffect(GameObject& root) {
  auto& splash = AddSystem(root, "splash", Flash("fx/splash", 140, 1.9f, 0.32f));
  // Behind the new fruit, so that its face is seen at once.
  splash.sortingOrder = draw_order::kFruit - 1;
  AddSystem(root, "ring", Flash("fx/ring", 110, 2.3f, 0.3f));

  ParticleSettings juice = particles::Droplets();
  juice.radius = 55;
  juice.speed = {250, 520};
  juice.gravity = {0, -900};
  juice.size = {20, 38};
  ParticleSettings sparkles = particles::Sparkles(kWhite);
  sparkles.burst = 8;
  sparkles.radius = 55;
  sparkles.speed = {180, 420};
  sparkles.size = {24, 46};
  // A definition's gradients are matched to this order: juice, splash, sparkles. The ring is left
  // out and stays white.
  root.Add<ParticleChangeColor>().particles = {AddSystem(root, "juice", std::move(juice)), splash,
                                               AddSystem(root, "sparkles", std::move(sparkles))};
}

void BuildBombEffect(GameObject& root) {
  AddSystem(root, "smoke", particles::Puffs(Color::FromHex(0x8d8296)));
  AddSystem(root, "shockwave", Flash("fx/shockwave", 120, 4, 0.4f));
  AddSystem(root, "blast", Flash("fx/explosion", 150, 2, 0.38f));
  AddSystem(root, "embers", particles::Sparkles(Color::FromHex(0xffa11f)));
}

void BuildWaterSplash(GameObject& root) {
  ParticleSettings drops = particles::Droplets(Color::FromHex(0xbfeaff));
  drops.direction = {50, 130};
  drops.size = {18, 34};
  AddSystem(root, "drops", std::move(drops));
}

}  // namespace plumfall
