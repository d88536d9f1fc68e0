/*
 * A press makes an object through the button's own MakeInstance and turns its physics off, each
 * update moves it to the pointer, and the release seats it on the tile below, if there is one.
 * isSelect drives the cycle: ChangeRbState reads it, so it has to change before that call. obj is
 * empty between drags, which keeps OnUpdate idle.
 */
#include "game/editor/palette_buttons.h"

#include "engine/ui/image.h"
#include "game/data/item_objects.h"
#include "game/editor/edit_board.h"
#include "game/editor/ui_edit_mode.h"
#include "game/play/items/base_item.h"
#include "game/play/items/item_templates.h"
#include "game/play/merge/devoz.h"

namespace plumfall {

void UIPaletteButton::Initialize(UIEditMode& screen, const ItemObjectSO& definition) {
  isSelect = false;
  itemObject = &definition;
  Object().SetActive(true);
  levelEditor = screen;
  levelContainer = screen.levelItemContainer;
  if (iconImg) iconImg->sprite = definition.icon;
  obj = nullptr;
}

void UIPaletteButton::OnSelect() {
  // UIObjectButton::MakeInstance reads itemObject without a check of its own, so this test has to
  // come first.
  if (!itemObject || !levelContainer) return;
  isSelect = true;
  GameObject* thing = MakeInstance(PointerInWorld());
  if (!thing) return;
  Placement::Of(*thing);
  obj = thing;
  ChangeRbState(*thing);
}

void UIPaletteButton::OnDeselect() {
  isSelect = false;
  if (obj) {
    if (Tile* tile = TileUnder(PointerInWorld())) {
      tile->SetObject(*obj);
      ChangeRbState(*obj);
    }
    Placement::Of(*obj);
  }
  tileSelect_.Clear();
  obj = nullptr;
}

void UIPaletteButton::OnPointerDown(const PointerData&) { OnSelect(); }

void UIPaletteButton::OnPointerUp(const PointerData&) { OnDeselect(); }

void UIPaletteButton::OnUpdate() {
  if (!isSelect || !obj) return;
  const Vec2 point = PointerInWorld();
  tileSelect_.Follow(point);
  obj->SetPosition(point);
}

void UIPaletteButton::ChangeRbState(GameObject& thing) const {
  if (isSelect) return DisablePhysic(thing);
  EnablePhysic(thing);
}

GameObject* UIObjectButton::MakeInstance(Vec2 worldPoint) {
  BaseItem* item = SpawnItem(itemObject->itemID, levelContainer.Get(), worldPoint);
  return item ? &item->Object() : nullptr;
}

GameObject* UIDevozButton::MakeInstance(Vec2 worldPoint) {
  // A definition of another kind casts to null; no fruit is made and OnSelect leaves obj empty.
  const auto* definition = dynamic_cast<const DevozItemObjectSO*>(itemObject);
  Devoz* fruit = definition ? definition->Instantiate<Devoz>(levelContainer.Get()) : nullptr;
  if (!fruit) return nullptr;
  // The editor's Press looks for things to drag on this layer only.
  fruit->Object().layer = kObjectLayer;
  fruit->Object().SetPosition(worldPoint);
  fruit->Initialize();
  return &fruit->Object();
}

}  // namespace plumfall
