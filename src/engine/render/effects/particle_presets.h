#pragma once
// Ready-made particle effects, to be used as they are or adjusted.

#include "engine/render/effects/particle_system.h"

namespace plumfall {

namespace particles {

// One-off bursts, about 300 canvas units across.
[[nodiscard]] ParticleSettings Sparkles(Color color = Color::FromHex(0xfff3a6));
[[nodiscard]] ParticleSettings Stars(Color color = Color::FromHex(0xffd23e));
[[nodiscard]] ParticleSettings Droplets(Color color = kWhite);
[[nodiscard]] ParticleSettings Puffs(Color color = kWhite);
[[nodiscard]] ParticleSettings Ring(Color color = kWhite);
// A burst that fills the screen.
[[nodiscard]] ParticleSettings Confetti();

// These run until they are stopped.
[[nodiscard]] ParticleSettings Bubbles();
[[nodiscard]] ParticleSettings Twinkles(Vec2 area);

}  // namespace particles

// Plays an effect once on a new child of the parent, at a position in the world or the canvas, and then removes it.
ParticleSystem& PlayBurst(GameObject& parent, Vec2 position, ParticleSettings settings, int sortingOrder = 0);

}  // namespace plumfall
