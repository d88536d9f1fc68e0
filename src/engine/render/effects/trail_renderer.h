#pragma once
// A tapering ribbon along the path that its object has just taken.

#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/effects/gradient.h"

namespace plumfall {

class TrailRenderer : public Drawable {
 public:
  // Forgets the path: call it after a jump.
  void Clear() { marks_.clear(); }

  void Draw(DrawList& list) const override;

  float seconds = 0.3f;
  // At the head, in world or canvas units.
  float width = 0.3f;
  // From the head to the tail.
  Gradient colors = Gradient::FadeOut(kWhite, 0);
  bool emitting = true;
  TimeMode timeMode = TimeMode::Scaled;

 private:
  struct Mark {
    Vec2 position;
    float age = 0;
  };

  void OnDisable() override { Clear(); }
  void OnLateUpdate() override;
  void CloneOnto(GameObject& copy) const override { copy.Add<TrailRenderer>(*this).Clear(); }

  // Oldest first.
  std::vector<Mark> marks_;
};

}  // namespace plumfall
