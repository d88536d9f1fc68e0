/*
 * Turns a level's records into objects on the board. PlaceLevel goes through the lists, and the
 * helpers for items, cups, movers and the chain spawn by id, set what the record adds, and then
 * initialize the object with the mode. Fruits take another way, through the board's own spawning
 * and its list. A record that yields no object of the expected class is passed over, and the rest
 * are still placed.
 */
#include "game/play/adventure/level_placement.h"

#include "game/play/adventure/adventure_mode.h"
#include "game/play/items/chain_mission.h"
#include "game/play/items/cup.h"
#include "game/play/items/ice.h"
#include "game/play/items/item_ids.h"
#include "game/play/items/item_templates.h"
#include "game/play/items/moving_items.h"
#include "game/play/merge/fruit_board.h"
#include "game/play/water/water_template.h"

namespace plumfall {
namespace {

// Null, and nothing is left on the board, unless that id makes a T.
template <class T>
T* Spawn(int id, Vec3 position, const AdventureMode& mode) {
  BaseItem* item = SpawnItem(id, mode.board->itemContainer.Get(), position.Xy());
  // A null item passes through the cast as null, so a failed spawn and a wrong class look the same
  // to the caller.
  T* wanted = dynamic_cast<T*>(item);
  if (item && !wanted) item->Object().Destroy();
  return wanted;
}

void Settle(BaseItem& item, bool inIce, AdventureMode& mode) {
  item.Initialize(mode);
  if (inIce) Ice::PutInIce(item.Object(), mode);
}

void PlaceItem(const Items& record, AdventureMode& mode) {
  // These two have records of their own.
  if (record.itemID == item_id::kChain || record.itemID == item_id::kMover) return;
  if (auto* item = Spawn<BaseItem>(record.itemID, record.position, mode)) Settle(*item, record.inIce, mode);
}

void PlaceCup(const CupData& record, AdventureMode& mode) {
  auto* cup = Spawn<Cup>(record.itemID, record.position, mode);
  if (!cup) return;
  // Set ahead of Settle, so that Initialize already finds the type.
  cup->SetDevozType(record.devozType);
  Settle(*cup, record.inIce, mode);
}

void PlaceMover(const MovingObjectData& record, AdventureMode& mode) {
  auto* mover = Spawn<MovingObject>(record.itemID, record.position, mode);
  if (!mover) return;
  mover->SetPath(record.startPos.Xy(), record.endPos.Xy());
  mover->speed = record.speed;
  // A mover's record is not checked for ice, so it is initialized here and not through Settle.
  mover->Initialize(mode);
}

void PlaceFruit(const DevozLVData& record, AdventureMode& mode) {
  // Checked first because SpawnDevoz returns a reference and so has no way to report an unknown
  // type.
  if (!ItemObjectContainerSO::Fruits().GetDevoz(record.devozType)) return;
  Devoz& fruit = mode.board->SpawnDevoz(record.devozType, record.position.Xy());
  // A placed fruit does not pass through the player's drop, so it is marked as dropped, given
  // physics and entered in the board's list by hand.
  fruit.isDropped = true;
  fruit.EnablePhysic();
  mode.board->AddDevoz(fruit);
  if (record.inIce) Ice::PutInIce(fruit.Object(), mode);
}

Handle<ChainMission> PlaceChain(const ChainData& record, AdventureMode& mode) {
  // The id is fixed here and does not come from the record. Without a chain the result is an empty
  // handle.
  auto* chain = record.hasChain ? Spawn<ChainMission>(item_id::kChain, record.position, mode) : nullptr;
  if (!chain) return {};
  chain->SetUnlockDevozType(record.devozType);
  chain->Initialize(mode);
  return chain;
}

}  // namespace

Handle<ChainMission> PlaceLevel(const LevelData& level, AdventureMode& mode) {
  for (const Items& item : level.items) PlaceItem(item, mode);
  for (const CupData& cup : level.cups) PlaceCup(cup, mode);
  for (const MovingObjectData& mover : level.movingItems) PlaceMover(mover, mode);
  for (const DevozLVData& fruit : level.fruits) PlaceFruit(fruit, mode);
  const Handle<ChainMission> chain = PlaceChain(level.chainData, mode);
  if (level.hasWater) Instantiate(BuildWater, mode.board->itemContainer.Get(), "Water");
  return chain;
}

}  // namespace plumfall
