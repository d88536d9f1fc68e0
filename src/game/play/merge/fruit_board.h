#pragma once
// The fruits in play: making them, listing them and popping them.

#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/templates.h"
#include "game/data/item_objects.h"
#include "game/play/merge/devoz.h"

namespace plumfall {

class FruitBoard : public Component {
 public:
  // A fruit under `itemContainer`, with its physics off and not yet in play.
  Devoz& SpawnDevoz(DevozType type, Vec2 position);
  // A fruit that is in play at once, as if it had landed there.
  Devoz& PlaceDevoz(DevozType type, Vec2 position, bool animationSpawn = false);

  void AddDevoz(Devoz& fruit);
  void RemoveDevoz(const Devoz& fruit);
  // Takes it out of play and destroys it, without any effect.
  void DestroyDevoz(Devoz& fruit);
  // Fruits locked in ice stay in their cubes.
  void DestroyUpTo(DevozType largest);
  // Destroys every fruit under `itemContainer`, in play or not.
  void Clear();
  // Destroys it in a burst of its own colour, with a sound.
  void Pop(Devoz& fruit);
  // Stills the fruits and pops them from left to right. `onPop` sees each one just before it goes.
  Routine PopAll(float secondsApart, std::function<void(Devoz&)> onPop = {});

  // A fresh list of the fruits in play, in the order of their arrival.
  [[nodiscard]] std::vector<Devoz*> ListDevoz() const;
  [[nodiscard]] std::vector<Handle<Devoz>> LeftToRight() const;
  // The height of the highest fruit's centre; far below the floor on an empty board.
  [[nodiscard]] float HighestDevoz() const;
  // Fruits in ice are passed over.
  void EnableHighLight(bool status) const;

  // The merge effect in the colours and at the size of that fruit.
  GameObject& PlayMergeEffect(DevozType type, Vec2 position);
  // Gives an effect made from the merge effect template the colours of that fruit.
  static void ChangeColorParticle(GameObject& effect, DevozType type);

  // Throws for a type without a definition.
  [[nodiscard]] static const DevozItemObjectSO& Definition(DevozType type);
  [[nodiscard]] float GetDevozTypeScale(DevozType type) const;

  // The parent of the fruits and their effects.
  Handle<GameObject> itemContainer;
  Template fxMergeTemplate;
  // Which of a definition's two scales sizes the merge effect.
  float DevozItemObjectSO::*effectScale = &DevozItemObjectSO::scale;

 private:
  std::vector<Handle<Devoz>> listDevoz_;
};

}  // namespace plumfall
