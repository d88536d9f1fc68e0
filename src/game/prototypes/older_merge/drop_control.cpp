/*
 * Runs a drop from press to release and makes the fruits that merges call for. A press spawns a
 * fruit and shows the line, a drag moves both, and Release turns on the fruit's physics and blocks
 * control until a delay has passed. The rules passed to the constructor decide the points where
 * the two controls differ. Merges arrive through MergeManager's signal and do not wait for that
 * delay.
 */
#include "game/prototypes/older_merge/drop_control.h"

#include <algorithm>

#include "base/log.h"
#include "base/random.h"
#include "engine/render/camera.h"
#include "engine/render/effects/line_renderer.h"
#include "engine/ui/input.h"
#include "game/play/merge/devoz.h"
#include "game/play/merge/devoz_template.h"
#include "game/prototypes/older_merge/merge_manager.h"

namespace plumfall::older_merge {
namespace {

// Gives the fruit below a new holder at that point.
Devoz& MakeFruit(const FruitTemplate& fruit, GameObject* parent, Vec2 position) {
  GameObject& holder = Instantiate(fruit.build, parent, fruit.name);
  holder.SetPosition(position);
  Devoz& made = *Handle<Devoz>(holder.GetInChildren<Devoz>());
  made.Initialize();
  made.OnSpawn();
  return made;
}

}  // namespace

void DropControl::OnCreate() { MergeManager::onMergeProcess->Connect(this, &DropControl::OnMerge); }

// The signal is not owned by this control, and would otherwise keep a connection to a destroyed
// object.
void DropControl::OnDestroy() { MergeManager::onMergeProcess->Disconnect(this); }

void DropControl::OnStart() {
  if (rules_.drawsFirstIndexAtStart) DrawNextIndex();
  canControl = true;
  devozLineRenderer->SetEnabled(false);
}

void DropControl::OnPointerDown(const PointerData& /*event*/) {
  if (!canControl) return;
  devozLineRenderer->SetEnabled(true);
  Spawn();
  // Takes x from the fruit, so Spawn has to come first.
  PlaceLine(currentDevoz->position().x);
  isControlling = true;
}

void DropControl::OnDrag(const PointerData& event) {
  if (!canControl || !isControlling || !currentDevoz) return;
  // Checked before the move, so the fruit drops from its last place inside the panel.
  if (rules_.releasesOnExit && !IsUnderPointer(event.position)) return Release();
  const Vec2 point{DropX(currentDevoz->GetDevozType()), devozYSpawnPos};
  PlaceLine(point.x);
  currentDevoz->MoveTo(point);
}

void DropControl::OnPointerUp(const PointerData& /*event*/) { Release(); }

void DropControl::Release() {
  // Leaving the panel and then lifting the finger calls this twice; the second call stops here,
  // because canControl is already false.
  if (!canControl || !currentDevoz) return;
  devozLineRenderer->SetEnabled(false);
  currentDevoz->EnablePhysic();
  currentDevoz->StartDrop();
  canControl = isControlling = false;
  if (rules_.clearsSpecialOnRelease) canSpawnSpecialDevoz = false;
  // The fruit stays in currentDevoz during the rest, but canControl keeps presses and drags away
  // from it.
  CallAfter(rules_.controlDelaySeconds, rules_.controlDelayClock, [this] {
    currentDevoz = nullptr;
    canControl = true;
  });
}

void DropControl::Spawn() {
  const bool special = canSpawnSpecialDevoz && specialDevoz;
  // Throws when the list is empty or the index lies outside it.
  const FruitTemplate& pick = special ? *specialDevoz : spawnableFruits.at(static_cast<size_t>(nextfruitIndex));
  currentDevoz = MakeFruit(pick, fruitsParent.Get(), {DropX(pick.devozType), devozYSpawnPos});
  // Drawn after the fruit is made, so the preview methods already show the next regular fruit and
  // not this one.
  if (!special || rules_.drawsAfterSpecial) DrawNextIndex();
  if (!rules_.clearsSpecialOnRelease) canSpawnSpecialDevoz = false;
}

void DropControl::DrawNextIndex() {
  nextfruitIndex = SharedRandom().Range(0, static_cast<int>(spawnableFruits.size()));
}

void DropControl::PlaceLine(float x) const {
  const Vec2 top{x, devozYSpawnPos};
  devozLineRenderer->points = {top, top - Vec2{0, rules_.aimLineLength}};
}

void DropControl::OnMerge(DevozType type, Vec2 position) {
  const auto found = std::ranges::find(devozTemplates, type, &FruitTemplate::devozType);
  // A type without a template makes no fruit, and the merge leaves nothing in its place.
  if (found == devozTemplates.end()) return;
  Devoz& fruit = MakeFruit(*found, fruitsParent.Get(), position);
  fruit.EnablePhysic();
  // Unlike a dropped fruit it never goes through StartDrop, and counts as landed from the
  // beginning.
  fruit.MarkLanded();
}

void DropControl::SpawnSpecialDevoz() {
  if (!specialDevoz) return;
  canSpawnSpecialDevoz = true;
  if (rules_.logsSpecialMark) LogInfo("SpecialDevoz");
}

const std::string& DropControl::GetNextDevozName() const {
  return spawnableFruits.at(static_cast<size_t>(nextfruitIndex)).name;
}

const Sprite& DropControl::GetNextDevozSprite() const {
  return spawnableFruits.at(static_cast<size_t>(nextfruitIndex)).sprite;
}

Vec2 DropControl::GetSpawnPosition() const { return {ScreenToWorld(Input::PointerPosition()).x, devozYSpawnPos}; }

float DropControl::DropX(DevozType type) const {
  // With a half width of 2.5 and a radius of 0.4 the reach is 2.1, so a pointer at 3 gives 2.1. A
  // fruit wider than the box gets 0 and drops in the middle; a negative reach would break
  // std::clamp, whose lower bound must not exceed the upper. The infinite default leaves x as it
  // is.
  const float reach = std::max(dropHalfWidth - DevozRadius(type), 0.0f);
  return std::clamp(GetSpawnPosition().x, -reach, reach);
}

bool DropControl::IsUnderPointer(Vec2 canvasPoint) const {
  const GameObject* hit = Raycast(canvasPoint);
  // A hit on a child of the panel counts as the panel; a hit on nothing counts as outside.
  return hit && (hit == &Object() || hit->IsUnder(Object()));
}

}  // namespace plumfall::older_merge
