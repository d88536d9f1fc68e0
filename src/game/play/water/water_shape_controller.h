#pragma once
// The drawn surface of the water: a row of springs that fruits push down and that pass their motion on.
// Speeds and constants are per physics step.

#include <vector>

#include "engine/scene/templates.h"

namespace plumfall {

class SplineRenderer;
struct Contact;

// Moves one point of the outline up and down. A trigger on its object lets falling fruits push it.
class WaterSpring final : public Component {
 public:
  // Takes its rest height from where it stands, and its point from its place among its siblings.
  void Init(SplineRenderer& outline);
  void WaveSpringUpdate(float stiffness, float damping);
  void WavePointUpdate() const;

  float velocity = 0;
  // At the start of the current step.
  float height = 0;
  // Divides the speed of a fruit that strikes it.
  float resistance = 40;

 private:
  void OnCreate() override;
  void OnTouched(const Contact& contact);

  Handle<SplineRenderer> spriteShapeController_;
  size_t waveIndex_ = 0;
  float targetHeight_ = 0;
};

class WaterShapeController final : public Component {
 public:
  // Builds the surface anew from the settings below, a frame later.
  Routine CreateWaves();
  // An index without a spring is ignored.
  void Splash(int index, float speed) const;

  // Starts as four corners: lower left, upper left, upper right, lower right.
  Handle<SplineRenderer> spriteShapeController;
  // Builds a WaterSpring under wavePoints, which shares the outline's space.
  Template wavePointPref;
  Handle<GameObject> wavePoints;
  // The points between the two upper corners.
  int WavesCount = 0;
  float springStiffness = 0.1f;
  float dampening = 0.03f;
  // Keep it under a quarter of the dampening, or the ripples grow without end.
  float spread = 0.006f;
  // Left to right, the upper corners included.
  std::vector<Handle<WaterSpring>> springs;

 private:
  void OnStart() override { StartRoutine(CreateWaves()); }
  void OnFixedUpdate() override;
  void SetWaves();
};

}  // namespace plumfall
