/*
 * Keeps the list of fruits in play apart from the fruits that merely exist: they all hang under
 * `itemContainer`, but only those passed to AddDevoz are listed, measured, highlighted or popped.
 * PlaceDevoz runs the whole path of spawning, listing and starting physics, while SpawnDevoz stops
 * short of the list. The list holds handles, and the other methods walk copies of it, so fruits
 * may be destroyed during a walk.
 */
#include "game/play/merge/fruit_board.h"

#include <algorithm>
#include <stdexcept>

#include "base/format.h"
#include "base/random.h"
#include "core/audio/audio_manager.h"
#include "game/play/merge/merge_effects.h"

namespace plumfall {
namespace {

constexpr float kNoFruitHeight = -9999;
constexpr float kEffectScaleFactor = 4;

}  // namespace

Devoz& FruitBoard::SpawnDevoz(DevozType type, Vec2 position) {
  Devoz& fruit = *Handle<Devoz>(Definition(type).Instantiate<Devoz>(itemContainer.Get()));
  fruit.MoveTo(position);
  fruit.Initialize();
  return fruit;
}

Devoz& FruitBoard::PlaceDevoz(DevozType type, Vec2 position, bool animationSpawn) {
  Devoz& fruit = SpawnDevoz(type, position);
  if (animationSpawn) fruit.OnSpawn();
  AddDevoz(fruit);
  fruit.EnablePhysic();
  fruit.MarkLanded();
  return fruit;
}

void FruitBoard::AddDevoz(Devoz& fruit) {
  // A fruit added twice keeps its single entry, so it is not popped or counted double.
  if (std::ranges::find(listDevoz_, Handle<Devoz>(fruit)) == listDevoz_.end()) listDevoz_.emplace_back(fruit);
}

void FruitBoard::RemoveDevoz(const Devoz& fruit) {
  // Entries whose fruit was destroyed elsewhere are swept out here too.
  std::erase_if(listDevoz_, [&](const Handle<Devoz>& entry) { return !entry || entry.Get() == &fruit; });
}

void FruitBoard::DestroyDevoz(Devoz& fruit) {
  RemoveDevoz(fruit);
  fruit.Object().Destroy();
}

void FruitBoard::DestroyUpTo(DevozType largest) {
  // ListDevoz returns its own vector, so the erasing inside DestroyDevoz does not disturb this
  // loop.
  for (Devoz* fruit : ListDevoz()) {
    if (fruit->devozType <= largest && !fruit->inIce) DestroyDevoz(*fruit);
  }
}

void FruitBoard::Clear() {
  // Merge effects share this parent but are no Devoz, so they play on to their own end.
  for (Devoz* fruit : itemContainer->GetAllInChildren<Devoz>(Inactive::Include)) fruit->Object().Destroy();
  listDevoz_.clear();
}

void FruitBoard::Pop(Devoz& fruit) {
  // Type and position are read here, before the fruit is destroyed.
  PlayMergeEffect(fruit.devozType, fruit.position());
  PlaySound(Format("NewPop{}", SharedRandom().Range(1, 3)));
  DestroyDevoz(fruit);
}

Routine FruitBoard::PopAll(float secondsApart, std::function<void(Devoz&)> onPop) {
  // A merge that was under way adds its fruit later, so it may take a second sweep.
  for (auto fruits = LeftToRight(); !fruits.empty(); fruits = LeftToRight()) {
    for (const Handle<Devoz>& fruit : fruits) fruit->DisablePhysic();
    for (const Handle<Devoz>& fruit : fruits) {
      // The loop sleeps between pops, and a fruit may be destroyed meanwhile; its handle then
      // tests false.
      if (!fruit) continue;
      if (onPop) onPop(*fruit);
      Pop(*fruit);
      co_await WaitSeconds(secondsApart);
    }
  }
}

std::vector<Devoz*> FruitBoard::ListDevoz() const {
  std::vector<Devoz*> fruits;
  fruits.reserve(listDevoz_.size());
  for (const Handle<Devoz>& entry : listDevoz_) {
    if (Devoz* fruit = entry.Get()) fruits.push_back(fruit);
  }
  return fruits;
}

std::vector<Handle<Devoz>> FruitBoard::LeftToRight() const {
  std::vector<Devoz*> fruits = ListDevoz();
  // Stable, so fruits at the same x keep their order of arrival.
  std::ranges::stable_sort(fruits, {}, [](const Devoz* fruit) { return fruit->position().x; });
  return {fruits.begin(), fruits.end()};
}

float FruitBoard::HighestDevoz() const {
  float highest = kNoFruitHeight;
  for (const Devoz* fruit : ListDevoz()) highest = std::max(highest, fruit->position().y);
  return highest;
}

void FruitBoard::EnableHighLight(bool status) const {
  for (Devoz* fruit : ListDevoz()) {
    if (!fruit->inIce) fruit->highlightObj->SetActive(status);
  }
}

GameObject& FruitBoard::PlayMergeEffect(DevozType type, Vec2 position) {
  GameObject& effect = PlayEffect(fxMergeTemplate, itemContainer.Get(), position, GetDevozTypeScale(type));
  ChangeColorParticle(effect, type);
  return effect;
}

void FruitBoard::ChangeColorParticle(GameObject& effect, DevozType type) {
  effect.Require<ParticleChangeColor>().ChangeColorGradient(Definition(type).gradients);
}

const DevozItemObjectSO& FruitBoard::Definition(DevozType type) {
  const DevozItemObjectSO* definition = ItemObjectContainerSO::Fruits().GetDevoz(type);
  if (!definition) throw std::out_of_range(Format("No fruit of type {}", static_cast<int>(type)));
  return *definition;
}

// `effectScale` selects the field: a definition with 0.25 in it gives 1.
float FruitBoard::GetDevozTypeScale(DevozType type) const { return Definition(type).*effectScale * kEffectScaleFactor; }

}  // namespace plumfall
