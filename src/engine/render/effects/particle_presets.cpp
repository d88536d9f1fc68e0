/*
 * Fills in ParticleSettings for a handful of effects and plays one on a throwaway child object.
 * Bursts give a count to emit at once, while the looping effects give a rate per second.
 */
#include "engine/render/effects/particle_presets.h"

namespace plumfall {

namespace particles {

// Strong drag makes the sparks shoot out and then hang: after 0.4 seconds about a sixth of the
// speed is left. They shrink to a fifth of their size meanwhile.
ParticleSettings Sparkles(Color color) {
  return {.sprite = Sprite("fx/spark"),
          .burst = 14,
          .radius = 40,
          .speed = {300, 750},
          .drag = 4.5f,
          .lifetime = {0.4f, 0.7f},
          .size = {36, 70},
          .endScale = 0.2f,
          .spin = {-120, 120},
          .palette = {color, kWhite}};
}

ParticleSettings Stars(Color color) {
  return {.sprite = Sprite("fx/star"),
          .burst = 10,
          .radius = 30,
          .speed = {400, 750},
          .gravity = {0, -900},
          .drag = 3,
          .lifetime = {0.6f, 0.9f},
          .size = {36, 64},
          .endScale = 0.5f,
          .rotation = {0, 360},
          .spin = {-300, 300},
          .palette = {color}};
}

// Each drop turns to follow its path as gravity bends it, so no spin is given, which would twist
// it away from its heading.
ParticleSettings Droplets(Color color) {
  return {.sprite = Sprite("fx/droplet"),
          .burst = 14,
          .radius = 40,
          .speed = {400, 800},
          .gravity = {0, -1600},
          .drag = 2.5f,
          .lifetime = {0.4f, 0.65f},
          .size = {28, 54},
          .endScale = 0.4f,
          .trailsMotion = true,
          .palette = {color}};
}

// Gravity points up here, so the puffs rise while they grow by half and fade after the first
// quarter of their life.
ParticleSettings Puffs(Color color) {
  return {.sprite = Sprite("fx/puff"),
          .burst = 9,
          .radius = 40,
          .speed = {200, 420},
          .gravity = {0, 160},
          .drag = 4,
          .lifetime = {0.45f, 0.7f},
          .size = {70, 110},
          .endScale = 1.5f,
          .rotation = {0, 360},
          .spin = {-60, 60},
          .palette = {color},
          .colorOverLifetime = Gradient::FadeOut(kWhite, 0.25f)};
}

// A single particle with no starting speed that grows from 100 to 340 units in 0.35 seconds.
ParticleSettings Ring(Color color) {
  return {.sprite = Sprite("fx/ring"),
          .burst = 1,
          .speed = {},
          .lifetime = {0.35f, 0.35f},
          .size = {100, 100},
          .endScale = 3.4f,
          .palette = {color},
          .colorOverLifetime = Gradient::FadeOut(kWhite, 0.2f)};
}

// Thrown within 55 degrees of straight up. Gravity against drag levels the fall off near 1100 /
// 2.2 = 500 units a second, which lets the pieces flutter down.
ParticleSettings Confetti() {
  return {.sprite = Sprite("fx/confetti"),
          .burst = 110,
          .area = {200, 60},
          .direction = {35, 145},
          .speed = {700, 2500},
          .gravity = {0, -1100},
          .drag = 2.2f,
          .lifetime = {2, 3},
          .size = {28, 48},
          .rotation = {0, 360},
          .spin = {-540, 540},
          .palette = {Color::FromHex(0xff5a5f), Color::FromHex(0xffd23e), Color::FromHex(0x6fd63c),
                      Color::FromHex(0x45b0ff), Color::FromHex(0xc07bff)},
          .colorOverLifetime = Gradient::FadeOut(kWhite, 0.8f)};
}

// At 6 a second and lifetimes of 0.7 to 1.2 seconds, about four to seven bubbles from the rate are
// alive at once. They stay on their own course when the emitter moves on.
ParticleSettings Bubbles() {
  return {.sprite = Sprite("fx/bubble"),
          .rate = 6,
          .loop = true,
          .area = {60, 30},
          .direction = {65, 115},
          .speed = {50, 120},
          .gravity = {0, 90},
          .lifetime = {0.7f, 1.2f},
          .size = {14, 32},
          .endScale = 1.3f,
          .followsObject = false};
}

// The rate does not depend on the area, so a larger area looks sparser unless the caller raises
// it.
ParticleSettings Twinkles(Vec2 area) {
  // White with no alpha, so that blending towards it changes only the opacity. Twinkles start
  // clear, are full at half their life and end clear.
  const Color clear = kWhite.WithAlpha(0);
  return {.sprite = Sprite("fx/spark"),
          .rate = 7,
          .loop = true,
          .area = area,
          .speed = {0, 20},
          .lifetime = {0.7f, 1.2f},
          .size = {28, 60},
          .spin = {-50, 50},
          .colorOverLifetime = {clear, kWhite, clear}};
}

}  // namespace particles

ParticleSystem& PlayBurst(GameObject& parent, Vec2 position, ParticleSettings settings, int sortingOrder) {
  GameObject& object = parent.AddChild("burst");
  object.SetPosition(position);
  // A looping system would start over at the end of each run and never reach its removal.
  settings.loop = false;
  auto& system = object.Add<ParticleSystem>(std::move(settings));
  system.sortingOrder = sortingOrder;
  // The system removes its own object when it is done, so the returned reference must not be kept
  // beyond that.
  system.destroyWhenDone = true;
  return system;
}

}  // namespace plumfall
