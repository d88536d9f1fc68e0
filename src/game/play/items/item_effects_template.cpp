/*
 * Builds the bursts of the board items and the key out of particle presets and sprites. Builders
 * fill the root object that they are given, and Emit adds a particle system there or on a child
 * and puts it at the draw order of effects. DebrisEffect instead returns a builder that carries
 * its picture's name.
 */
#include "game/play/items/item_effects_template.h"

#include "engine/render/effects/particle_presets.h"
#include "engine/render/effects/trail_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "game/play/items/effect_parts.h"
#include "game/play/merge/draw_order.h"
#include "game/play/merge/merge_effects.h"

namespace plumfall {
namespace {

ParticleSystem& Emit(GameObject& object, ParticleSettings settings) {
  auto& system = object.Add<ParticleSystem>(std::move(settings));
  system.sortingOrder = draw_order::kEffect;
  return system;
}

ParticleSettings Dust(int puffs) {
  ParticleSettings dust = particles::Puffs(kWhite.WithAlpha(0.7f));
  dust.burst = puffs;
  dust.radius = 20;
  dust.speed = {90, 240};
  dust.size = {45, 70};
  return dust;
}

}  // namespace

Template DebrisEffect(std::string picture) {
  // The builder owns its copy of the name, because it may run long after this call has returned.
  return [picture = std::move(picture)](GameObject& root) {
    Emit(root, Dust(6));
    Emit(root.AddChild("shards"), {.sprite = Sprite(picture),
                                   .burst = 9,
                                   .area = {80, 80},
                                   .direction = {0, 180},
                                   .speed = {220, 560},
                                   .gravity = {0, -1700},
                                   .lifetime = {0.55f, 0.85f},
                                   .size = {30, 62},
                                   .endScale = 0.7f,
                                   .rotation = {0, 360},
                                   .spin = {-420, 420}});
  };
}

void BuildStarBurst(GameObject& root) {
  Emit(root, particles::Ring());
  Emit(root.AddChild("stars"), particles::Stars());
}

void BuildDustPuff(GameObject& root) { Emit(root, Dust(3)); }

void BuildBubbleBlast(GameObject& root) {
  ParticleSettings bubbles = particles::Bubbles();
  // Turns the preset into a single burst: without a loop or a rate, only the 16 bubbles of the
  // burst appear. Drag then slows them, while the upward gravity lets them rise.
  bubbles.loop = false;
  bubbles.rate = 0;
  bubbles.burst = 16;
  bubbles.direction = {0, 360};
  bubbles.speed = {120, 320};
  bubbles.drag = 3;
  bubbles.gravity = {0, 120};
  bubbles.lifetime = {0.4f, 0.7f};
  Emit(root, std::move(bubbles));
}

void BuildFruitBombEffect(GameObject& root) {
  BuildBombEffect(root);
  auto& bomb = root.Add<FxBomb>();
  bomb.particleSystemMain = Emit(root.AddChild("juice"), particles::Droplets());
  // FxBomb starts the juice itself once it has coloured it. Playing on enable would show the
  // preset's colours first.
  bomb.particleSystemMain->playOnEnable = false;
  bomb.particleSystemsColor = {bomb.particleSystemMain};
}

void BuildKey(GameObject& root, const Sprite& fruit) {
  auto& trail = root.Add<TrailRenderer>();
  trail.colors = Gradient::FadeOut(Color::FromHex(0xffd23e), 0);
  trail.sortingOrder = draw_order::kEffect;
  auto& key = root.Add<SpriteRenderer>(Sprite("items/key"), draw_order::kEffect);
  key.size = {1.4f, 0.7f};
  // This puts the root 0.31 from one end of the 1.4 long key, and the fruit, which shares the
  // root, is drawn at that spot.
  key.pivot = {0.22f, 0.5f};
  root.Add<SpriteRenderer>(fruit, draw_order::kEffect).size = {0.6f, 0.6f};
}

}  // namespace plumfall
