/*
 * Moves one pointer object between the two ends of a guided move and narrows the taps to the area
 * it points at. SetUp must come first, since both Target methods read the pair it stores; an end
 * without an area leaves pointer and taps unchanged.
 */
#include "game/card_sort/kn_tutorial.h"
#include "engine/render/sprite_renderer.h"

#include "game/card_sort/area_controller.h"
#include "game/card_sort/card_controller.h"

namespace plumfall {

void KN_Tutorial::SetUp(const PairingTutorial& pairing) {
  fromArea = pairing.fromArea;
  toArea = pairing.toArea;
}

void KN_Tutorial::PointAt(AreaController& area) {
  if (root) {
    root->SetActive(true);
    root->SetPosition(area.tutorialPosTransform ? area.tutorialPosTransform->Position() : area.Object().Position());
  }
  BlockAreas(&area, false);
}

void KN_Tutorial::TargetFromArea(int /*whatIndex*/) {
  if (fromArea && fromArea->area) PointAt(*fromArea->area);
}

void KN_Tutorial::TargetToArea(int /*whatIndex*/) {
  if (toArea && toArea->area) PointAt(*toArea->area);
}

void KN_Tutorial::ClearTut(int whatIndex) {
  if (root) root->SetActive(false);
  // The area passed makes no difference here: with isBlock true, the ignored one and the rest all
  // end up enabled.
  if (whatIndex != -1) BlockAreas(toArea ? toArea->area.Get() : nullptr, true);
}

void KN_Tutorial::BlockAreas(const AreaController* ignoreArea, bool isBlock) {
  for (const Handle<AreaController>& area : areasBlock) {
    if (!area) continue;
    area->EnableInteract(true);
    if (area.Get() != ignoreArea) area->EnableInteract(isBlock);
  }
}

}  // namespace plumfall
