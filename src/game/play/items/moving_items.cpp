/*
 * Carries a platform to and fro along a straight rail. SetPath lays out the ends, rail and arrows,
 * Initialize puts the platform at the start and begins an endless tween, and pause, resume and
 * Clear act on that tween.
 */
#include "game/play/items/moving_items.h"

#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "game/data/game_status.h"

namespace plumfall {

void MovingObject::OnCreate() {
  // Paused fruits are fixed in place, so the platform would slide into them.
  GameStatus::OnPause->Connect(this, [this] { PauseTweens(platform); });
  GameStatus::OnResume->Connect(this, [this] { PlayTweens(platform); });
}

void MovingObject::SetPath(Vec2 start, Vec2 end) const {
  startPoint->SetLocalPosition(start);
  endPoint->SetLocalPosition(end);
  platform->SetLocalPosition(start);
  rail->Object().SetLocalPosition((start + end) / 2);
  rail->Object().SetLocalRotation(AngleOf(end - start));
  // The rail reaches half its height past each end: a path of 3 gives 3.14.
  rail->size->x = Distance(start, end) + rail->size->y;
  Vec2 along = start == end ? Vec2{1, 0} : end - start;
  // Turned to point right, or up if vertical, so that the left arrow points outward even on a path
  // that runs leftwards.
  if (along.x < 0 || (along.x == 0 && along.y < 0)) along = -along;
  arrows[0]->SetLocalRotation(AngleOf(-along));
  arrows[1]->SetLocalRotation(AngleOf(along));
}

void MovingObject::Initialize(Handle<AdventureMode> mode) {
  BaseItem::Initialize(mode);
  platform->SetPosition(startPoint->Position());
  MoveObject();
}

void MovingObject::Clear() { KillTweens(platform); }

void MovingObject::MoveObject() const {
  if (speed <= 0 || startPoint->Position() == endPoint->Position()) return;
  TweenLocalMove(*platform, endPoint->LocalPosition(), speed)
      .SetSpeedBased()
      .SetEase(Ease::Linear)
      .SetLoops(kLoopForever, LoopType::Yoyo);
}

}  // namespace plumfall
