#pragma once
// Scales an object down, never up, so that something designed at one size also fits a shorter screen.

#include "engine/ui/layout.h"

namespace plumfall {

class ShrinkToFit final : public LayoutDriver {
 public:
  bool ApplyLayout(bool force) override;

  // The child whose size must fit the object's parent; without one, the object's own size.
  Handle<GameObject> subject;
  // Room needed beyond that size.
  Vec2 clearance;

 private:
  void CloneOnto(GameObject& copy) const override { copy.Add<ShrinkToFit>(*this); }
  void Relink(const CloneMap& map) override;

  float appliedScale_ = 1;
};

}  // namespace plumfall
