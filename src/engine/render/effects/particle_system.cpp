/*
 * Simulates particles in the emitter's space and draws each as one sprite. A run starts in
 * BeginRun and is carried on by OnLateUpdate, which moves the living particles, emits new ones
 * and, if asked to, destroys the object at the end. Play, Stop and Clear act on every system that
 * Family returns, while settings, timers and particles belong to each system.
 */
#include "engine/render/effects/particle_system.h"

#include "engine/render/draw_list.h"

namespace plumfall {
namespace {

AppStatic<Random> seeds;

}  // namespace

void ParticleSystem::Play() {
  for (ParticleSystem* system : Family()) system->BeginRun();
}

// Only ends emission: particles already in the air live out their time.
void ParticleSystem::Stop() {
  for (ParticleSystem* system : Family()) system->emitting_ = false;
}

void ParticleSystem::Clear() {
  for (ParticleSystem* system : Family()) system->particles_.clear();
}

void ParticleSystem::Emit(int count) {
  // At maxParticles the rest of the count is dropped, not saved for later.
  for (int i = 0; i < count && ParticleCount() < settings.maxParticles; ++i) {
    const Vec2 direction = DirectionOf(Pick(settings.direction));
    const Vec2 inArea = settings.area * Vec2{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})};
    // The same direction sets the offset and the velocity, so particles fly outwards from where
    // they were scattered.
    particles_.push_back({.position = inArea + direction * Pick({0, settings.radius}),
                          .velocity = direction * Pick(settings.speed),
                          .lifetime = Pick(settings.lifetime),
                          .size = Pick(settings.size),
                          .rotation = Pick(settings.rotation),
                          .spin = Pick(settings.spin),
                          .color = settings.palette.empty() ? kWhite : random_.Pick(settings.palette),
                          .birthplace = Object().LocalToWorld()});
  }
}

void ParticleSystem::Draw(DrawList& list) const {
  const float unit = SpriteUnit(list.State().space);
  const Affine toObject = Affine::From({}, 0, {unit, unit});
  const Vec2 natural = settings.sprite ? settings.sprite.Size() : Vec2{1, 1};
  // One unit wide with the sprite's proportions, so a particle's size is its width: a sprite of 64
  // by 128 gives a shape of 1 by 2.
  const Rect shape = Rect::Around({}, natural / natural.x);
  list.SetBlend(settings.blend);
  for (const Particle& particle : particles_) {
    const float spent = InverseLerp(0, particle.lifetime, particle.age);
    const float size = particle.size * Lerp(1.0f, settings.endScale, spent);
    // The extra 90 degrees leave a picture upright when its particle heads straight down, at -90.
    const float rotation = particle.rotation + (settings.trailsMotion ? AngleOf(particle.velocity) + 90 : 0);
    // Either the emitter's transform now or the one stored at birth, which leaves the particle
    // behind when the emitter moves.
    const Affine& emitter = settings.followsObject ? Object().LocalToWorld() : particle.birthplace;
    list.SetTransform(emitter * toObject * Affine::From(particle.position, rotation, {size, size}));
    list.AddSprite(settings.sprite, shape, particle.color * settings.colorOverLifetime.At(spent));
  }
}

void ParticleSystem::OnCreate() { random_ = Random(seeds->NextBits()); }

void ParticleSystem::OnEnable() {
  if (playOnEnable) BeginRun();
}

void ParticleSystem::OnLateUpdate() {
  const float seconds = Time::Delta(settings.timeMode);
  // Moves before emitting, so that new particles are first drawn at their birth position and age
  // 0.
  MoveParticles(seconds);
  if (emitting_) AdvanceRun(seconds);
  // Without hasRun_, a system still waiting for its first Play would be destroyed at once. The
  // whole family has to finish, too.
  if (destroyWhenDone && hasRun_ && !IsPlaying() && std::ranges::none_of(Family(), &ParticleSystem::IsPlaying)) {
    Object().Destroy();
  }
}

// The copy takes over the settings but not the original's particles or its run.
void ParticleSystem::CloneOnto(GameObject& copy) const { copy.Add<ParticleSystem>(*this).Reset(); }

void ParticleSystem::BeginRun() {
  emitting_ = burstDue_ = hasRun_ = true;
  runTime_ = 0;
}

void ParticleSystem::Reset() {
  particles_.clear();
  emitting_ = hasRun_ = false;
  owed_ = 0;
}

void ParticleSystem::AdvanceRun(float seconds) {
  if (std::exchange(burstDue_, false)) Emit(settings.burst);
  // Carries fractions over between frames: at 6 a second and 60 frames a second, 0.1 is owed per
  // frame, and about every tenth frame emits one.
  owed_ += settings.rate * seconds;
  const int due = static_cast<int>(owed_);
  owed_ -= static_cast<float>(due);
  Emit(due);

  runTime_ += seconds;
  if (!settings.loop) {
    // Without a rate the run is over right after its burst.
    emitting_ = settings.rate > 0 && runTime_ < settings.duration;
  } else if (runTime_ >= settings.duration) {
    // Makes the burst due again, to be emitted on the next frame.
    BeginRun();
  }
}

void ParticleSystem::MoveParticles(float seconds) {
  // Exponential, so that the slowdown does not depend on the frame rate: a drag of 4.5 keeps about
  // 64% of the speed over 0.1 seconds, in one step or in ten.
  const float keptSpeed = std::exp(-settings.drag * seconds);
  for (Particle& particle : particles_) {
    particle.age += seconds;
    particle.velocity = particle.velocity * keptSpeed + settings.gravity * seconds;
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

}  // namespace plumfall
