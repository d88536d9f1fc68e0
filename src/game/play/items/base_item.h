#pragma once
// The base of everything that a level places among the fruits.

#include "engine/scene/component.h"
#include "game/play/merge/board_contacts.h"

namespace plumfall {

class AdventureMode;

class BaseItem : public Component, public IDamage {
 public:
  static inline AppStatic<Signal<BaseItem&>> OnDestroyed;

  // An item without a mode, as in the editor, counts for no goal.
  virtual void Initialize(Handle<AdventureMode> mode);
  // Does nothing to an item that is already broken, or that this frame's merge has only just set free or split off.
  void TakeDamage(int damage) final;
  virtual void Clear() {}
  void DestroyObject();

  // One of item_id.
  int id = 0;
  int healthPoint = 1;
  // Kept by the editor. Play goes by the level's record.
  bool inIce = false;
  Handle<AdventureMode> adventureMode;

 protected:
  // Takes the hit points, and destroys the item when none is left.
  virtual void OnHit(int damage);
  // Counts this item once for the level's goal of its id.
  void CountForMission() const;

 private:
  int64_t bornFrame_ = -1;
};

// A short wobble of an item's picture, for a hit that it survives.
void Flinch(GameObject& look);

}  // namespace plumfall
