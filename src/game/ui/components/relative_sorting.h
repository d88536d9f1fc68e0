#pragma once
// Makes a nested canvas or an effect sort relative to the layer of the interface that it is placed under.

#include <vector>

#include "core/singleton.h"

namespace plumfall {

class Canvas;
class ParticleSystem;

class SortIdParticleManager : public Singleton<SortIdParticleManager> {
 public:
  // The order of the first root at or above the object, or 0.
  [[nodiscard]] int GetSortingOrder(const GameObject& child) const;

  std::vector<Handle<Canvas>> roots;
};

// At each enabling, the canvas's order becomes its layer's plus the one that it was built with.
class ControlSortIdCanvas : public Component {
 public:
  // The one on this object when absent.
  Handle<Canvas> canvas;

 private:
  void OnCreate() override;
  void OnEnable() override;

  int defaultOrderInLayer_ = 0;
  int idxRoot_ = 0;
};

// The same for effects, which may be anywhere in the interface.
class ControlSortIdParticle : public Component {
 public:
  std::vector<Handle<ParticleSystem>> fx;

 private:
  void OnCreate() override;
  void OnEnable() override;

  std::vector<int> defaultOrderInLayer_;
};

}  // namespace plumfall
