#pragma once
// The items that merges beside them break or chase away: boxes, rocks and bugs.

#include "engine/assets/sprite.h"
#include "engine/scene/templates.h"
#include "game/play/items/base_item.h"

namespace plumfall {

// The layered box keeps its layers, topmost first, as the children of its first child.
class BoxItem final : public BaseItem {
 public:
  Template particleSystem;

 private:
  void OnHit(int damage) override;
  void PeelLayer() const;
  void CloneOnto(GameObject& copy) const override { copy.Add<BoxItem>(*this); }
};

// Splits in two at each hit, and only its last pieces count.
class Rock final : public BaseItem {
 public:
  int splitLimit = 3;
  int currentSplitCount = 0;
  Template particleSystem;
  // By generation; the last one serves for all later ones.
  std::vector<Sprite> looks;

 private:
  void OnHit(int damage) override;
  void Split();
  void CreateSmallerPiece(float direction) const;
  void CloneOnto(GameObject& copy) const override { copy.Add<Rock>(*this); }
};

// Flies off when it is down to one hit point, so a bug that starts with one never leaves. Its first child is its
// figure.
class BugItems final : public BaseItem {
 public:
  // A frozen bug stands still, level with the fruits.
  void SetFrozen(bool frozen) const;

 private:
  void OnHit(int damage) override;
  void HandleBugFly() const;
  void CloneOnto(GameObject& copy) const override { copy.Add<BugItems>(*this); }
};

}  // namespace plumfall
