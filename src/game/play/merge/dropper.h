#pragma once
// The bird above the box: it is fed the next fruit, follows the pointer, shows where the fruit will fall, and lets go.

#include <vector>

#include "base/signal.h"
#include "engine/scene/component.h"
#include "game/play/merge/fruit_odds.h"

namespace plumfall {

class Devoz;
class FruitBoard;
class LineRenderer;

class Dropper : public Component {
 public:
  // Starts afresh. The first two fruits are both of this type.
  void Begin(DevozType first);
  // Destroys the held and the waiting fruit.
  void Clear();

  // The steps of a frame, which the mode calls while it is being played.
  void HandleCurrentSpawnDevoz();
  // Without `mayAim` a new press is ignored.
  void HandleSelect(bool mayAim);
  void LineRender();

  // Hides or shows the bird with its fruits and the aim line.
  void SetVisible(bool visible);

  // Null between a drop and the next feed.
  [[nodiscard]] Devoz* Held() const;
  // The type that follows the held fruit.
  [[nodiscard]] DevozType NextDevoz() const { return nextDevoz_; }

  // In every frame of aiming.
  Signal<> OnAim;
  // The fruit is in play, and the one after the next has been chosen.
  Signal<Devoz&> OnDrop;

  Handle<FruitBoard> board;
  // Moves sideways at the drop height. The bird and the two points are its children.
  Handle<GameObject> stick;
  Handle<GameObject> bird;
  Handle<GameObject> spawnPoint;
  // The held fruit hangs with its top here.
  Handle<GameObject> holderPoint;
  Handle<LineRenderer> lineRenderer;
  std::vector<HeightWeightConfig> heightWeightConfigs;
  // From world x = 0 to either wall.
  float halfWidth = 0;
  // Where the aim line ends when nothing is in its way.
  float floorHeight = 0;

 private:
  void HoldWaitingFruit();
  void SpawnWaitingFruit();
  void MoveStick(float x);
  void Drop();
  // Chooses the type after the next by the height of the pile, the fruit just dropped included.
  void HandleNextDevoz();

  Handle<Devoz> devozCurrent_;
  Handle<Devoz> nextDevozObject_;
  DevozType nextDevoz_ = DevozType::Size1;
  float spawnIntervalTimer_ = 0;
  bool isSelected_ = false;
  bool isDraggingFromOutsideUI_ = false;
};

}  // namespace plumfall
