#pragma once
// A veil over the whole window with one soft, oval hole. It stops the pointer everywhere.

#include "engine/ui/graphic.h"

namespace plumfall {

class Spotlight final : public Graphic {
 public:
  Spotlight() { raycastTarget = true; }

  void Draw(DrawList& list) const override;
  [[nodiscard]] bool IsHit(Vec2) const override { return true; }

  // At 1 the hole's clear middle fills the object's rectangle; at 0 there is no hole.
  float opening = 0;
};

}  // namespace plumfall
