/*
 * Lets a cup catch one fruit of its type. A contact starts the catch, a timed sequence draws the
 * fruit in, and Swallow then counts the goal and removes both. hasCaught_ is set at the first
 * match and never reset, so a cup catches once.
 */
#include "game/play/items/cup.h"

#include "core/audio/audio_manager.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "game/data/game_status.h"
#include "game/play/adventure/adventure_mode.h"
#include "game/play/items/item_ids.h"
#include "game/play/merge/draw_order.h"
#include "game/play/merge/fruit_board.h"
#include "game/play/merge/merge_effects.h"

namespace plumfall {
namespace {

constexpr float kCatchSeconds = 0.5f;
constexpr float kCaughtScale = 0.3f;
constexpr Vec2 kCatchPoint{0, 0.2f};

}  // namespace

void Cup::SetDevozType(DevozType type) {
  devozType_ = type;
  devozSprite->sprite = AdventureMode::GetDevozTypeSprite(type);
}

void Cup::OnCreate() { Object().Require<Collider>().OnContactEnter.Connect(this, &Cup::OnContact); }

// Points a cloned cup's sprite handle at the clone's own part instead of the one in the cup it was
// copied from.
void Cup::Relink(const CloneMap& map) { map.Relink(devozSprite); }

void Cup::OnContact(const Contact& contact) {
  // In the editor a cup only shows its goal: the fruits placed there stay.
  if (*GameStatus::isOnEditMode) return;
  auto* fruit = contact.other.Object().Get<Devoz>();
  if (hasCaught_ || !fruit || fruit->devozType != devozType_ || fruit->hasCollided) return;
  // Set at once, because a second matching fruit may touch the cup during the half second that the
  // catch lasts.
  hasCaught_ = true;
  PlaySound("Cup");
  PlaySound("Fairy");
  // With physics off, the tweens alone decide where the fruit goes.
  fruit->DisablePhysic();
  fruit->look->GetOrAdd<SortingGroup>().sortingOrder = draw_order::kCaughtFruit;

  // The catch is timed by the cup, so that it still counts if a booster or a revive takes the fruit meanwhile.
  const Vec2 target = Object().Position() + kCatchPoint;
  MakeSequence(this)
      .Append(TweenScale(fruit->Object(), kCaughtScale, kCatchSeconds).SetEase(Ease::Linear))
      .Join(TweenMove(fruit->Object(), target, kCatchSeconds).SetEase(Ease::InOutSine))
      .AppendCallback([this, caught = Handle<Devoz>(fruit), target] { Swallow(caught, target); });
}

void Cup::Swallow(Handle<Devoz> fruit, Vec2 target) const {
  // Counted before the fruit is looked at, so a fruit that has vanished meanwhile does not cost
  // the goal.
  if (adventureMode) adventureMode->CheckMission(item_id::kCup, ItemType::Cup, 1, Object().Position());
  PlayEffect(fxMergeTemplate, Object().Parent(), target);
  // The board lets go of the fruit while it still exists, and it is destroyed afterwards. Without
  // a mode there is no board to tell, and the fruit is just destroyed.
  if (fruit && adventureMode) adventureMode->board->RemoveDevoz(*fruit);
  if (fruit) fruit->Object().Destroy();
  Object().Destroy();
}

}  // namespace plumfall
