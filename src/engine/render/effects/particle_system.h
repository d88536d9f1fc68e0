#pragma once
// Emits, moves and draws small sprites, in the world or in the interface.

#include <vector>

#include "base/random.h"
#include "engine/assets/sprite.h"
#include "engine/render/device/device.h"
#include "engine/render/drawable.h"
#include "engine/render/effects/gradient.h"

namespace plumfall {

// Each particle draws its own value from between the two ends.
struct Spread {
  float min = 0;
  float max = 0;
};

// Lengths are in canvas units, as a sprite's size is, and follow the object's scale: one effect serves both spaces.
struct ParticleSettings {
  Sprite sprite;
  Blend blend = Blend::Normal;

  // Emitted at once at the start of each run.
  int burst = 0;
  // Emitted each second for the duration of a run.
  float rate = 0;
  float duration = 1;
  bool loop = false;
  int maxParticles = 300;

  // Particles start anywhere in this box, moved by up to the radius along their direction.
  Vec2 area;
  float radius = 0;
  Spread direction{0, 360};
  Spread speed{200, 400};
  Vec2 gravity;
  // The rate at which speed decays, per second.
  float drag = 0;
  Spread lifetime{0.5f, 0.8f};

  // The width at birth, and its multiple at death.
  Spread size{30, 50};
  float endScale = 1;
  Spread rotation;
  // Degrees a second.
  Spread spin;
  // Points the top of the sprite against the motion, like a drop.
  bool trailsMotion = false;

  // Each particle takes one of these; none means white.
  std::vector<Color> palette;
  Gradient colorOverLifetime = Gradient::FadeOut();

  // Off, particles stay behind when the object moves.
  bool followsObject = true;
  TimeMode timeMode = TimeMode::Scaled;
};

class ParticleSystem : public Drawable {
 public:
  explicit ParticleSystem(ParticleSettings initial = {}) : settings(std::move(initial)) {}

  // These three also reach the systems on the object's active descendants. Play starts a new run on the next update.
  void Play();
  // Ends the emitting; live particles see out their time.
  void Stop();
  void Clear();

  void Emit(int count);
  // True while it emits or has live particles.
  [[nodiscard]] bool IsPlaying() const { return emitting_ || !particles_.empty(); }
  [[nodiscard]] int ParticleCount() const { return static_cast<int>(particles_.size()); }

  void Draw(DrawList& list) const override;

  ParticleSettings settings;
  bool playOnEnable = true;
  // Destroys the object once a run has ended here and in every system below.
  bool destroyWhenDone = false;

 private:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    float age = 0;
    float lifetime = 0;
    float size = 0;
    float rotation = 0;
    float spin = 0;
    Color color;
    // The emitter's placement at birth.
    Affine birthplace;
  };

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { Reset(); }
  void OnLateUpdate() override;
  void CloneOnto(GameObject& copy) const override;

  void BeginRun();
  void Reset();
  void AdvanceRun(float seconds);
  void MoveParticles(float seconds);
  [[nodiscard]] float Pick(Spread spread) { return random_.Range(spread.min, spread.max); }
  [[nodiscard]] std::vector<ParticleSystem*> Family() const { return Object().GetAllInChildren<ParticleSystem>(); }

  std::vector<Particle> particles_;
  // Effects have their own random numbers, so that they never change the course of a seeded game.
  Random random_;
  float runTime_ = 0;
  float owed_ = 0;
  bool emitting_ = false;
  bool burstDue_ = false;
  bool hasRun_ = false;
};

}  // namespace plumfall
