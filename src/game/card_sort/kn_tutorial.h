#pragma once
// Guides the first moves of a tutorial board: points at the area to pick from, then at the area to drop on, and lets
// only the pointed area take taps.

#include <vector>

#include "core/singleton.h"

namespace plumfall {

class AreaController;
class CardController;
class CardSlotController;

// One guided move: the card to pick and the slot where it goes.
struct PairingTutorial {
  Handle<CardController> fromArea;
  Handle<CardSlotController> toArea;
  int index = 0;
};

class KN_Tutorial : public Singleton<KN_Tutorial> {
 public:
  void Initialize(const std::vector<Handle<AreaController>>& areas) { areasBlock = areas; }
  void SetUp(const PairingTutorial& pairing);
  void TargetFromArea(int whatIndex);
  void TargetToArea(int whatIndex);
  // Hides the pointer; unless whatIndex is -1, every area takes taps again.
  void ClearTut(int whatIndex);
  // isBlock false leaves only ignoreArea tappable; true makes them all tappable.
  void BlockAreas(const AreaController* ignoreArea, bool isBlock);

  Handle<GameObject> root;
  Handle<CardController> fromArea;
  Handle<CardSlotController> toArea;
  std::vector<Handle<AreaController>> areasBlock;

 private:
  void PointAt(AreaController& area);
};

}  // namespace plumfall
