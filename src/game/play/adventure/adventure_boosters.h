#pragma once
// The adventure's boosters: the shared four, and the drag that only it has.

#include "game/play/boosters/booster_handler.h"

namespace plumfall {

class AdventureBoosters final : public BoosterHandler {
 public:
  void Step() override;
  [[nodiscard]] bool IsMovingFruits() const override { return IsShaking() || currentDragDevoz_; }

  // Where a dragged fruit may be put down, in the world.
  Rect playArea;

 private:
  void OnPicked(EBoosterType type, Devoz& fruit) override;
  void OnCancelled() override;
  void OnNothingToClear() override;
  void Explode(DevozType type, Vec2 position) override;

  void DragFruit(Devoz& fruit);
  void PutDown(Devoz& fruit);
  [[nodiscard]] bool IsFreeFor(const Devoz& fruit, Vec2 point) const;

  Handle<Devoz> currentDragDevoz_;
  Vec2 originalDragDevozPos_;
};

}  // namespace plumfall
