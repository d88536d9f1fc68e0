#pragma once
// A block that holds a fruit or another item until merges beside it have cracked it open.

#include "engine/scene/templates.h"
#include "game/play/items/base_item.h"

namespace plumfall {

class Devoz;

// It opens on the hit that leaves it one hit point or fewer.
class Ice final : public BaseItem {
 public:
  // Makes a block where the fruit or item is, beside it in the tree, and freezes it inside.
  static Ice& PutInIce(GameObject& content, Handle<AdventureMode> mode = {});

  Template iceBreak;
  // Shown from the first hit.
  Handle<GameObject> crack;
  // The block's fifth child. A revive may destroy it.
  Handle<GameObject> inIceObj;
  bool complete = false;

 private:
  void OnHit(int damage) override;
  void OnIceComplete();
  void Enclose(GameObject& content);
  void ReleaseItem(const BaseItem& item) const;
  void ReleaseFruit(Devoz& fruit) const;
};

}  // namespace plumfall
